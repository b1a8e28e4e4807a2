/*
 * The options' own documentation: the usage text, the explanation of one
 * option (with suggestions for a mistyped name), and the listing of every
 * registered option grouped under its help tag. Only registered options can
 * be explained or listed.
 */
#include <algorithm>
#include <iostream>

#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"

namespace Shell {

namespace {

const unsigned TAG_COUNT = 15;

void outputUsage(std::ostream& out)
{
  out << "=========== Usage ==========\n"
         "Call zelmarn using\n"
         "  zelmarn [options] [problem]\n"
         "For example,\n"
         "  zelmarn --mode casc --include ~/TPTP ~/TPTP/Problems/ALG/ALG150+1.p\n"
         "=========== Hints ==========\n"
         "=========== Options ==========\n"
         "To see a list of all options use\n"
         "  --show_options on\n"
         "Options will only be displayed for the current mode (Zelmarn by default)\n"
         " use --mode to change mode\n"
         "=========== End ==========\n";
}

// An empty line, a rule of 60 stars, the title framed by stars, the rule
// again and an empty line.
void outputGroupHeading(std::ostream& out, const vstring& title)
{
  const vstring rule(60, '*');
  vstring framed = "  " + title + "  ";
  size_t half = framed.size() / 2 >= 30 ? 0 : 30 - framed.size() / 2;
  const vstring stars(half, '*');
  out << "\n" << rule << "\n" << stars << framed << stars << "\n" << rule << "\n\n";
}

} // namespace

bool Options::output(std::ostream& out) const
{
  if (_printTheoryAxioms.actualValue) {
    std::cout << "Sorry, not implemented yet!\n";
    return true;
  }
  bool known = true;
  const bool lineWrap = _showOptionsLineWrap.actualValue;

  if (!explainOption().empty()) {
    const vstring& name = explainOption();
    AbstractOptionValue* option = findOptionByAnyName(name);
    if (option) {
      option->output(out, lineWrap);
    } else {
      known = false;
      out << name << " not a known option\n";
      // short names first, each list latest found first
      Lib::Stack<vstring> shortOnes = getSimilarOptionNames(name, true);
      Lib::Stack<vstring> longOnes = getSimilarOptionNames(name, false);
      Lib::Stack<vstring> all;
      for (size_t i = shortOnes.size(); i-- > 0;) {
        all.push(shortOnes[i]);
      }
      for (size_t i = longOnes.size(); i-- > 0;) {
        all.push(longOnes[i]);
      }
      if (!all.isEmpty()) {
        out << "\tMaybe you meant ";
        if (all.size() > 1) {
          out << "one of:\n\t\t";
        }
        out << all[0];
        for (size_t i = 1; i < all.size(); i++) {
          out << "\n\t\t" << all[i];
        }
        out << "\n";
      }
    }
  }

  if (_help.actualValue) {
    outputUsage(out);
  }

  if (_showOptions.actualValue || _showExperimentalOptions.actualValue) {
    Lib::Stack<AbstractOptionValue*> groups[TAG_COUNT];
    const unsigned currentMode = static_cast<unsigned>(mode());
    LookupWrapper::Iterator options = _lookup.allOptions();
    while (options.hasNext()) {
      AbstractOptionValue* option = options.next();
      if (!option->modes.isEmpty() && !option->modes.find(currentMode)) {
        continue;
      }
      if (!_showExperimentalOptions.actualValue && option->experimental) {
        continue;
      }
      if (!_showOptions.actualValue && !option->experimental) {
        continue;
      }
      if (option->tag >= 0 && static_cast<unsigned>(option->tag) < TAG_COUNT) {
        groups[option->tag].push(option);
      }
    }
    for (unsigned tag = TAG_COUNT; tag-- > 0;) {
      Lib::Stack<AbstractOptionValue*>& group = groups[tag];
      if (group.isEmpty()) {
        continue;
      }
      // long names are unique, so the byte order of names is total
      std::sort(group.begin(), group.end(),
                [](const AbstractOptionValue* a, const AbstractOptionValue* b) { return a->longName < b->longName; });
      outputGroupHeading(out, tagNames()[tag]);
      for (AbstractOptionValue* option : group) {
        option->output(out, lineWrap);
      }
    }
  }
  return known;
}

} // namespace Shell
