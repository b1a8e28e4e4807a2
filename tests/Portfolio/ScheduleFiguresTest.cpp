/*
 * The figures the built-in schedules are made to: entry counts, sums and
 * distributions of slice times, algorithm mixes, option vocabularies and
 * counts, option order, repeats, and the given entries in their places.
 * Each table is dumped through the schedule functions and counted, so that
 * a later choice of entries cannot drift from them.
 */
#include "Portfolio/Schedules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/OptionValues.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"

using namespace CASC;
using Lib::vstring;
using Shell::Property;

namespace {

// ---------------------------------------------------------------- entries

struct Entry {
  // The whole entry as the schedule holds it, time included. Distinct counts and repeats compare
  // this text, so one strategy with two different times counts as two entries.
  std::string text;
  std::string algorithm; // dis, lrs, ott, ins, fmb
  std::string selection; // with its sign
  std::string ratio;
  // Two entries with equal strategy differ at most in their time, which lets slices of the same
  // strategy be compared between main and fallback.
  std::string strategy; // the entry without its time
  // Name and value in the order written, names in the form the entry uses. The order is kept
  // because two of the audits check it.
  std::vector<std::pair<std::string, std::string>> options;
  // False for an entry such as dis+11_5_60, where the time follows the ratio directly.
  bool hasOptions = false;
  // The slice in deciseconds, the unit that the figure names call ds.
  int time = 0;

  // With the default empty value any value of the option will do, so sets("thi") asks for the name
  // alone and sets("ins", "3") for the pair.
  bool sets(const std::string& name, const std::string& value = "") const
  {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) {
      return o.first == name && (value.empty() || o.second == value);
    });
  }
};

// algorithm and selection "_" ratio ["_" options] "_" time; option values
// may hold "_", the ratio never does
Entry parse(const std::string& text)
{
  // For lrs+10_28_av=off:ins=3:nwc=1:stl=30_188 the separators are found at 6, 9 and 35. That
  // gives algorithm lrs, selection +10, ratio 28, four options and time 188, and the strategy is
  // all that stands before position 35.
  Entry e;
  e.text = text;
  size_t first = text.find('_');
  size_t second = text.find('_', first + 1);
  // The time is found from the right because values such as reverse_arity hold the separator
  // themselves; counting separators from the left would cut such a value in two.
  size_t last = text.rfind('_');
  // The algorithm is taken as exactly three characters, so the selection starts at index 3 and
  // keeps its sign.
  e.algorithm = text.substr(0, 3);
  e.selection = text.substr(3, first - 3);
  e.ratio = text.substr(first + 1, second - first - 1);
  e.strategy = text.substr(0, last);
  // std::stoi throws when no number stands there, so a text that does not end in a time stops the
  // running test with an exception instead of counting as zero.
  e.time = std::stoi(text.substr(last + 1));
  // In dis+11_5_60 the second and the last separator are the same one, at 8, and the entry is left
  // without options.
  if (second < last) {
    e.hasOptions = true;
    // The length leaves out the separators on both sides; otherwise the last value would carry one
    // along.
    std::istringstream in(text.substr(second + 1, last - second - 1));
    std::string setting;
    while (std::getline(in, setting, ':')) {
      size_t eq = setting.find('=');
      // A setting without an equals sign keeps its whole text as the name and gets an empty value.
      e.options.emplace_back(setting.substr(0, eq), eq == std::string::npos ? "" : setting.substr(eq + 1));
    }
  }
  return e;
}

// Keeps the order of the schedule, so that index k here is place k + 1 in the table.
std::vector<Entry> entriesOf(const Schedule& s)
{
  std::vector<Entry> out;
  for (const vstring& x : s) {
    // The schedule's string type is not std::string; going through c_str() gives parse a
    // std::string of its own to cut up.
    out.push_back(parse(x.c_str()));
  }
  return out;
}

// The option catalogue of this build, for what it knows and how it names it.
class Catalogue {
public:
  // Puts the catalogue's own options into the global environment for as long as the object lives.
  // The member is already constructed when this body runs, so the environment gets a pointer to a
  // finished object.
  Catalogue()
  {
    saved = Lib::env.options;
    Lib::env.options = &options;
  }
  // Runs before the members are destroyed, so the environment stops pointing at the catalogue's
  // options while they still exist. Catalogues that nest must end in reverse order, as local
  // objects do, for the first pointer to come back.
  ~Catalogue() { Lib::env.options = saved; }

  // Empty when the name is unknown.
  std::string longName(const std::string& name) const
  {
    // The lookup takes the short names that entries use as well as long ones, and the long name
    // found is what the order check compares.
    Shell::AbstractOptionValue* o = options.findOptionByAnyName(vstring(name.c_str()));
    return o ? std::string(o->longName.c_str()) : std::string();
  }
  // Tries the value by setting it on the catalogue's own options and reports whether it was taken.
  // This is why the method and its callers cannotRead and doing are not const, and why the options
  // are a private set and not the ones the program had.
  bool reads(const std::string& name, const std::string& value)
  {
    Shell::AbstractOptionValue* o = options.findOptionByAnyName(vstring(name.c_str()));
    // The name is tested first, so an unknown name answers false without a call through a null
    // pointer.
    return o && o->setValue(vstring(value.c_str()));
  }
  // An entry holding a name or value that the catalogue lacks.
  bool cannotRead(const Entry& e)
  {
    // The search stops at the first setting that fails. An entry with three unreadable settings
    // therefore adds one to the unreadable figures, which count entries and not settings.
    return std::any_of(e.options.begin(), e.options.end(), [&](const auto& o) { return !reads(o.first, o.second); });
  }
  // The strategy as a worker runs it: without the settings it skips.
  std::string doing(const Entry& e)
  {
    // The time is left out on purpose of the comparison: the result is a key by which equal
    // strategies meet whatever their slices are.
    std::string out = e.algorithm + e.selection + "_" + e.ratio;
    std::string opts;
    for (const auto& o : e.options) {
      // Settings that cannot be read are dropped, so two entries that differ in nothing but such
      // settings get the same key and count as the same strategy, though their texts differ.
      if (reads(o.first, o.second)) {
        opts += (opts.empty() ? "" : ":") + o.first + "=" + o.second;
      }
    }
    // When no setting remains, the key ends after the ratio, with no separator behind it.
    return opts.empty() ? out : out + "_" + opts;
  }
  // The known names of the entry stand in the order of their long names.
  bool inLongNameOrder(const Entry& e) const
  {
    // Starts empty, which sorts before any name, so the first known option always passes.
    std::string before;
    for (const auto& o : e.options) {
      std::string name = longName(o.first);
      if (name.empty()) {
        // An unknown name has no long form to compare. It is passed over and leaves the last known
        // name in force for the next comparison.
        continue;
      }
      // The comparison is strict, so a name set twice also counts as out of order. Short names can
      // look unsorted and still pass: given entries hold bsr before br and irw before igbrr.
      if (name <= before) {
        return false;
      }
      before = name;
    }
    return true;
  }

private:
  // The environment points here during the catalogue's life, so this object must not move or end
  // before the destructor has put the former pointer back.
  Shell::Options options;
  // The options that were in force before. The pointer is held to be restored and is not owned.
  Shell::Options* saved;
};

// ---------------------------------------------------------------- rendering figures

template <class K>
std::string render(const std::map<K, size_t>& counts)
{
  // Keys come out in the map's order, each followed by its count: {300: 85, 600: 8} becomes "300
  // 85, 600 8". The wanted texts in the tables are written in exactly this form, so a change of
  // separators here means changing them as well.
  std::ostringstream out;
  for (const auto& [k, n] : counts) {
    // The write position is zero until something has been written, so the comma stands between
    // items and not before the first.
    out << (out.tellp() ? ", " : "") << k << " " << n;
  }
  return out.str();
}

std::string render(const std::set<std::string>& names)
{
  // Names are sorted and parted by spaces. An empty set gives an empty text, which is what the
  // figures on names, selections and ratios outside a list want to see.
  std::string out;
  for (const std::string& n : names) {
    out += (out.empty() ? "" : " ") + n;
  }
  return out;
}

std::string mixOf(const std::vector<Entry>& es)
{
  // An algorithm that no entry uses has no key and is absent from the text, not shown with zero: a
  // row with a single dis entry reads "dis 1".
  std::map<std::string, size_t> mix;
  for (const Entry& e : es) {
    mix[e.algorithm]++;
  }
  return render(mix);
}

std::string timesOf(const std::vector<Entry>& es)
{
  // The key is the number and not its text, so 900 is listed before 1200. As text, 1200 would come
  // first and the wanted distributions would no longer match.
  std::map<int, size_t> times;
  for (const Entry& e : es) {
    times[e.time]++;
  }
  return render(times);
}

// Sum of the slices in deciseconds; an empty schedule gives 0, as CASC leaf 41 wants for its main
// part.
int sumOf(const std::vector<Entry>& es)
{
  int sum = 0;
  for (const Entry& e : es) {
    sum += e.time;
  }
  return sum;
}

std::string rangeOf(const std::vector<Entry>& es)
{
  // The starting values lie outside the times that occur, so the first entry replaces both. For an
  // empty list they remain and the text reads 2147483647..0, which matches no wanted range.
  int lo = INT32_MAX;
  int hi = 0;
  for (const Entry& e : es) {
    lo = std::min(lo, e.time);
    hi = std::max(hi, e.time);
  }
  return std::to_string(lo) + ".." + std::to_string(hi);
}

// Entries whose settings hold a name the list lacks: the names, with how
// many entries hold them.
std::string namesOutside(const std::vector<Entry>& es, const std::set<std::string>& names)
{
  std::map<std::string, size_t> out;
  for (const Entry& e : es) {
    // Begins anew for each entry, so a name that one entry sets twice is still counted as one
    // entry.
    std::set<std::string> seen;
    for (const auto& o : e.options) {
      // The insertion both tests and records: its second member is true just for the first
      // sighting in this entry. Names on the list are stopped by the first condition and do not
      // get that far.
      if (!names.count(o.first) && seen.insert(o.first).second) {
        out[o.first]++;
      }
    }
  }
  return render(out);
}

std::string valuesOf(const std::vector<Entry>& es, const std::string& name)
{
  std::map<std::string, size_t> out;
  for (const Entry& e : es) {
    for (const auto& o : e.options) {
      if (o.first == name) {
        out[o.second]++;
        // One entry adds to one value only, the first it gives for the name. The counts therefore
        // add up to the number of entries that set the option.
        break;
      }
    }
  }
  return render(out);
}

// The test is called once for each entry, in table order. It may carry state held by reference,
// and recurrencesAsWritten relies on that to count a strategy at its first appearance only.
size_t counting(const std::vector<Entry>& es, const std::function<bool(const Entry&)>& test)
{
  return static_cast<size_t>(std::count_if(es.begin(), es.end(), test));
}

// The pointer to member chooses which part of the entry is compared, so one function serves
// selections, ratios and algorithms. A foreign value is listed once however many entries hold it.
std::string outside(const std::vector<Entry>& es, const std::set<std::string>& allowed,
                    std::string Entry::*field)
{
  std::set<std::string> out;
  for (const Entry& e : es) {
    if (!allowed.count(e.*field)) {
      out.insert(e.*field);
    }
  }
  return render(out);
}

// Ends each text with a line break, also the last, so the wanted texts in the figures must end in
// one too.
std::string texts(const std::vector<Entry>& es)
{
  std::string out;
  for (const Entry& e : es) {
    out += e.text + "\n";
  }
  return out;
}

// Compares the full text including the time, so the same strategy with slices of 2 and 300 counts
// as two.
size_t distinctTexts(const std::vector<Entry>& es)
{
  std::set<std::string> d;
  for (const Entry& e : es) {
    d.insert(e.text);
  }
  return d.size();
}

// Strategies of main that recur in fallback (as a worker runs them); those
// whose slice there is not longer are counted apart.
struct Recurrence {
  // Counts distinct strategies, not entries: a strategy that main holds twice with different times
  // adds one.
  size_t strategies = 0;
  // Those among the strategies for which even the longest fallback slice is no longer than the
  // main slice. The CASC audit wants this to be zero, as a rerun with no more time would repeat
  // work already done.
  size_t notLonger = 0;
};

Recurrence recurrences(const std::vector<Entry>& main, const std::vector<Entry>& fallback, Catalogue& catalogue)
{
  // Collects the longest fallback slice of each strategy first, then looks up the main entries in
  // it. With a fallback slice of 300 for a strategy that main runs for 2, as at place 1 of leaf 28
  // and of group FNE, strategies rises by one and notLonger stays.
  std::map<std::string, int> longest;
  for (const Entry& e : fallback) {
    std::string d = catalogue.doing(e);
    // A strategy seen for the first time starts at 0 in the map, so its own time becomes the
    // maximum.
    longest[d] = std::max(longest[d], e.time);
  }
  Recurrence r;
  std::set<std::string> seen;
  for (const Entry& e : main) {
    std::string d = catalogue.doing(e);
    auto it = longest.find(d);
    // The insertion comes second so that seen holds recurring strategies alone, and it lets just
    // the first main entry of a strategy count. The time compared below is that entry's time.
    if (it != longest.end() && seen.insert(d).second) {
      r.strategies++;
      r.notLonger += it->second <= e.time;
    }
  }
  return r;
}

// Option sets of main that stand, as written, in fallback too.
size_t recurrencesAsWritten(const std::vector<Entry>& main, const std::vector<Entry>& fallback)
{
  // Compares the texts without their time, with unreadable settings kept. It is stricter than
  // recurrences, where entries that differ only in skipped settings are the same.
  std::set<std::string> there;
  for (const Entry& e : fallback) {
    there.insert(e.strategy);
  }
  std::set<std::string> seen;
  // The lambda answers and remembers at once: the insertion succeeds for the first entry of a
  // strategy, so later ones with another time are not counted again.
  return counting(main, [&](const Entry& e) { return there.count(e.strategy) && seen.insert(e.strategy).second; });
}

// Names of the vocabulary that no entry sets.
std::string namesUnused(const std::vector<Entry>& es, const std::set<std::string>& names)
{
  // Works on a copy and strikes out what is set; erasing a name that is not there does nothing.
  // With namesOutside it pins a vocabulary from both sides: no name too many in the entries, none
  // too many in the list.
  std::set<std::string> unused = names;
  for (const Entry& e : es) {
    for (const auto& o : e.options) {
      unused.erase(o.first);
    }
  }
  return render(unused);
}

// Within one leaf: strings pushed twice onto one schedule or onto both.
size_t repeatsWithin(const std::vector<Entry>& main, const std::vector<Entry>& fallback)
{
  // Each copy beyond the first adds one, whether it stands in the same schedule or in the other: a
  // string found twice in main and once in fallback gives 2.
  std::vector<Entry> both = main;
  both.insert(both.end(), fallback.begin(), fallback.end());
  return both.size() - distinctTexts(both);
}

// ---------------------------------------------------------------- the audit

// One figure: its name, the value the schedules are made to, and the value
// the tables give.
struct Figure {
  // Wanted and found values are both text, so that numbers, pairs and whole distributions go
  // through one comparison and a failure prints them readably.
  std::string name, want, have;
};

// Collects pairs of wanted and found values first and compares them at the end. Recording a figure
// tests nothing by itself: without a call to check a test would pass whatever the tables hold.
class Audit {
public:
  // The wanted value comes before the found one in both overloads. Swapped arguments would still
  // compare the same but would mislabel the two in a failure.
  void figure(const std::string& name, const std::string& want, const std::string& have)
  {
    figures.push_back({name, want, have});
  }
  // Turns both counts into decimal text and hands them to the other overload.
  void figure(const std::string& name, size_t want, size_t have)
  {
    figure(name, std::to_string(want), std::to_string(have));
  }
  void check() const
  {
    // EXPECT_EQ goes on after a failure, so one run shows every figure that has drifted and not
    // just the first.
    for (const Figure& f : figures) {
      EXPECT_EQ(f.want, f.have) << f.name;
    }
  }

private:
  std::vector<Figure> figures;
};

// ---------------------------------------------------------------- CASC 2019

struct Leaf {
  // The features together with category and atoms are the arguments that lead casc2019Leaf to this
  // leaf; the remaining members are what the schedule must then hold.
  uint64_t features;
  // Some atom counts stand on both sides of a limit: in category 6, 1000 leads to leaf 28 and 1001
  // to leaf 29. If such a limit moves, one of the two lands on another leaf and the audit's
  // assertion fails.
  unsigned category, atoms;
  size_t entries;
  int sum;
  // Main entries with at least one name or value that the catalogue does not take. It changes when
  // the option catalogue changes, even if the schedule stays as it is.
  size_t unreadable;
  // Counts the closing dis+11_1_3600 where the leaf has it, unlike the group figures: leaf 4 has
  // 142 entries here and its group equality has 141.
  size_t fallbackEntries;
  int fallbackSum;
};

// One problem per leaf, with the leaf's figures.
const Leaf CASC_LEAVES[] = {
    {0x24080000, 5, 10, 2, 672, 2, 93, 30300},       {0x24080001, 5, 10, 37, 2625, 29, 93, 30300},
    {0x80000, 5, 10, 13, 1439, 6, 93, 30300},        {0x1, 0, 10, 28, 2225, 6, 142, 48900},
    {0x3, 0, 10, 35, 2226, 7, 142, 48900},           {0x2, 0, 10, 41, 2502, 7, 142, 48900},
    {0, 1, 10, 16, 1988, 6, 142, 48900},             {0x1, 2, 10, 11, 2184, 4, 142, 48900},
    {0x3, 2, 10, 18, 3096, 9, 142, 48900},           {0, 3, 10, 14, 2104, 3, 142, 48900},
    {0, 4, 10, 17, 1627, 1, 142, 48900},             {0, 5, 1000001, 2, 1201, 1, 178, 63900},
    {0, 5, 1000000, 13, 1518, 0, 178, 63900},        {0, 5, 500000, 19, 1643, 3, 178, 63900},
    {0, 5, 240000, 16, 1499, 0, 178, 63900},         {0, 5, 200000, 25, 2003, 5, 178, 63900},
    {0, 5, 130000, 36, 2514, 7, 178, 63900},         {0, 5, 50000, 16, 448, 0, 178, 63900},
    {0, 5, 21, 12, 5166, 4, 178, 63900},             {0, 5, 22, 24, 2963, 7, 178, 63900},
    {0x2, 5, 10, 18, 6587, 4, 178, 63900},           {0x20000, 5, 10, 21, 965, 3, 178, 63900},
    {0x20001, 5, 150, 26, 2633, 3, 178, 63900},      {0x20001, 5, 151, 53, 2677, 5, 178, 63900},
    {0x20003, 5, 10, 51, 2714, 11, 178, 63900},      {0x2000f, 5, 10, 52, 3271, 8, 178, 63900},
    {0x1, 5, 10, 58, 2484, 13, 178, 63900},          {0, 6, 1000, 21, 2444, 9, 19, 11400},
    {0, 6, 1001, 8, 2260, 0, 19, 11400},             {0x8, 7, 10, 6, 1230, 1, 19, 12500},
    {0, 7, 2000, 7, 1328, 2, 19, 12500},             {0, 7, 1999, 7, 2383, 1, 19, 12500},
    {0x1000, 8, 10, 4, 2584, 0, 24, 30300},          {0x2, 8, 14, 5, 1894, 0, 24, 30300},
    {0x2, 8, 15, 8, 1930, 0, 24, 30300},             {0x2, 8, 18, 3, 3419, 0, 24, 30300},
    {0, 8, 13, 5, 2523, 0, 24, 30300},               {0, 8, 10, 4, 1278, 0, 24, 30300},
    {0, 8, 11, 5, 4909, 0, 24, 30300},               {0x1002, 8, 10, 4, 749, 0, 24, 30300},
    {0, 9, 10, 0, 0, 0, 1, 3600},
};

// A fallback block that several leaves share. It is measured once, through one leaf that uses it,
// so that the totals do not count it again for each leaf.
struct Group {
  // Appears in the figure names and in the table names that GIVEN refers to. The name UEQ is also
  // compared in auditCasc, so renaming that one changes which entries are counted as UEQ.
  const char* name;
  // Numbered from 1 and used directly as an index into the fallback tables.
  unsigned leaf; // a leaf it follows
  size_t entries;
  int sum;
  size_t unreadable;
  // Written as timesOf renders it, with times ascending, each followed by its number of entries.
  const char* times;
};

// The counts and sums fit the leaves once the closing entry is added. Equality has 132 * 300 + 8 *
// 600 + 900 = 45300, and with the closing 3600 it gives the 48900 of leaf 4. Numeric and EPR equal
// their leaves' fallback as they are, since no such entry closes them.
const Group CASC_GROUPS[] = {
    {"numeric", 1, 93, 30300, 40, "300 85, 600 8"},
    {"equality", 4, 141, 45300, 35, "300 132, 600 8, 900 1"},
    {"FEQ", 12, 177, 60300, 42, "300 163, 600 8, 900 3, 1200 2, 1500 1"},
    {"FNE", 28, 18, 7800, 4, "300 15, 600 1, 1200 1, 1500 1"},
    {"EPR", 30, 19, 12500, 7, "200 1, 300 11, 600 3, 900 1, 1200 1, 2100 1, 3000 1"},
    {"UEQ", 33, 23, 26700, 0, "300 3, 600 3, 900 4, 1200 6, 1500 3, 2100 3, 2400 1"},
};

// Checked in both directions, so a name added here needs an entry that sets it, and a new option
// in an entry needs its name here.
const std::set<std::string> CASC_NAMES = {
    "aac",   "acc",  "add",  "afp",   "afq",  "afr",  "amm", "anc", "av",   "awrs",  "awrsf", "bce", "bd",
    "br",    "bs",   "bsr",  "ccuc",  "cond", "ep",   "er",  "fde", "fmbsr", "fsr",  "gs",    "gsaa", "gsem",
    "gsp",   "igbrr", "igpr", "igrp", "igrpq", "igrr", "igs", "igwr", "ile", "ins",   "inw",   "irw", "lcm",
    "lma",   "lwlo", "newcnf", "nicw", "nm",  "nwc",  "s2a", "sac", "sas",  "sd",    "sos",   "ss",  "sp",
    "st",    "stl",  "tha",  "thf",   "thi",  "uhcvi", "updr", "urr", "uwa", "uwaf"};

// Written with the sign, as parse leaves the selection. One list serves the audits of all four
// families of schedules.
const std::set<std::string> SELECTIONS = {"-11", "-10", "-4", "-3", "-2", "-1", "+1",    "+2",    "+3",
                                          "+4",  "+10", "+11", "+1002", "+1003", "+1004", "+1010", "+1011"};

struct CascTables {
  // The index is the leaf number itself, so place 0 stays empty.
  std::vector<std::vector<Entry>> main, fallback; // by leaf, from 1
  std::vector<std::vector<Entry>> groups;         // by CASC_GROUPS, without the final entry
  // The basis of the overall CASC counts. Taking every leaf's fallback in full would count the
  // shared groups many times over.
  std::vector<Entry> pushes; // each leaf's main entries, each group and the final entry once
};

CascTables cascTables()
{
  CascTables t;
  // Leaf numbers run from 1 to 41, so 42 places let them serve as indices without subtracting one.
  t.main.resize(42);
  t.fallback.resize(42);
  for (const Leaf& l : CASC_LEAVES) {
    // Tables are filed under the number the selection function reports, not under the row's
    // position. The audit later asserts that the two agree.
    unsigned leaf = Schedules::casc2019Leaf(l.features, l.category, l.atoms);
    Schedule main;
    Schedule fallback;
    Schedules::getCasc2019Schedule(l.features, l.category, l.atoms, main, fallback);
    t.main[leaf] = entriesOf(main);
    t.fallback[leaf] = entriesOf(fallback);
    t.pushes.insert(t.pushes.end(), t.main[leaf].begin(), t.main[leaf].end());
  }
  for (const Group& g : CASC_GROUPS) {
    // A copy, so that removing the closing entry leaves the leaf's own fallback whole for the
    // per-leaf figures.
    std::vector<Entry> fb = t.fallback[g.leaf];
    // The closing entry is taken off where it is present and the rest is left alone, which is how
    // numeric and EPR keep their last entry. The test for emptiness comes first because back()
    // needs an element.
    if (!fb.empty() && fb.back().text == "dis+11_1_3600") {
      fb.pop_back();
    }
    t.groups.push_back(fb);
    t.pushes.insert(t.pushes.end(), fb.begin(), fb.end());
  }
  // Added once for all the groups it was taken from. The groups hold 93 + 141 + 177 + 18 + 19 + 23
  // = 471 entries, and this one makes the 472 fallback pushes.
  t.pushes.push_back(parse("dis+11_1_3600"));
  return t;
}

// Records the figures of each leaf, then of each group, then those over all pushes. The sums and
// maxima gathered in the two loops feed the figures at the end, so these must come after both.
void auditCasc(Audit& a, Catalogue& catalogue)
{
  CascTables t = cascTables();
  std::vector<Entry> mains;
  std::vector<Entry> ueq;
  std::vector<Entry> outsideUeq;
  size_t worstRecurrence = 0;
  size_t notLonger = 0;
  size_t repeats = 0;
  for (unsigned leaf = 1; leaf <= 41; leaf++) {
    // Rows are in leaf order, so leaf n has row n - 1; a new row must go in at the place of its
    // number.
    const Leaf& l = CASC_LEAVES[leaf - 1];
    const std::vector<Entry>& m = t.main[leaf];
    const std::vector<Entry>& fb = t.fallback[leaf];
    std::string at = "casc leaf " + std::to_string(leaf);
    // A mismatch leaves this function at once, since the wanted figures would be held against
    // another leaf's table. The other audits still run, and what was recorded so far is still
    // compared.
    ASSERT_EQ(leaf, Schedules::casc2019Leaf(l.features, l.category, l.atoms));
    // Count and sum are joined in one text, so a failure shows both together: leaf 1, with slices
    // of 2 and 670, must read "2, 672".
    a.figure(at + ": main entries, ds", std::to_string(l.entries) + ", " + std::to_string(l.sum),
             std::to_string(m.size()) + ", " + std::to_string(sumOf(m)));
    a.figure(at + ": main entries unreadable", l.unreadable,
             counting(m, [&](const Entry& e) { return catalogue.cannotRead(e); }));
    a.figure(at + ": fallback entries, ds",
             std::to_string(l.fallbackEntries) + ", " + std::to_string(l.fallbackSum),
             std::to_string(fb.size()) + ", " + std::to_string(sumOf(fb)));
    Recurrence r = recurrences(m, fb, catalogue);
    worstRecurrence = std::max(worstRecurrence, r.strategies);
    notLonger += r.notLonger;
    repeats += repeatsWithin(m, fb);
    // The leaves 33 to 40 are counted with the UEQ entries and the others apart from them. The
    // choice is written twice because the position passed to insert must belong to the vector
    // inserted into. Leaf 41 has no main entries and adds nothing.
    mains.insert(mains.end(), m.begin(), m.end());
    (leaf >= 33 && leaf <= 40 ? ueq : outsideUeq).insert((leaf >= 33 && leaf <= 40 ? ueq : outsideUeq).end(),
                                                         m.begin(), m.end());
  }
  for (size_t k = 0; k < t.groups.size(); k++) {
    // The groups were stored in the order of CASC_GROUPS, so the same index gives the table and
    // its wanted figures.
    const Group& g = CASC_GROUPS[k];
    const std::vector<Entry>& es = t.groups[k];
    std::string at = std::string("casc fallback group ") + g.name;
    a.figure(at + ": entries, ds", std::to_string(g.entries) + ", " + std::to_string(g.sum),
             std::to_string(es.size()) + ", " + std::to_string(sumOf(es)));
    a.figure(at + ": entries unreadable", g.unreadable,
             counting(es, [&](const Entry& e) { return catalogue.cannotRead(e); }));
    a.figure(at + ": slice times", g.times, timesOf(es));
    (std::string(g.name) == "UEQ" ? ueq : outsideUeq).insert((std::string(g.name) == "UEQ" ? ueq : outsideUeq).end(),
                                                            es.begin(), es.end());
  }
  std::vector<Entry> fallbacks;
  for (const std::vector<Entry>& g : t.groups) {
    fallbacks.insert(fallbacks.end(), g.begin(), g.end());
  }
  const std::vector<Entry>& all = t.pushes;
  // The fallback number is what remains of the pushes after the main entries, 1233 - 761 = 472, so
  // it includes the closing entry.
  a.figure("casc: pushes, main, fallback", "1233, 761, 472",
           std::to_string(all.size()) + ", " + std::to_string(mains.size()) + ", " +
               std::to_string(all.size() - mains.size()));
  // Fewer than the 1233 pushes because leaves may share strings: the same text opens leaves 1 and
  // 3. Repeats inside one leaf are a separate figure, which must be zero.
  a.figure("casc: distinct strings", 1219, distinctTexts(all));
  a.figure("casc: algorithms", "dis 391, fmb 2, ins 19, lrs 621, ott 200", mixOf(all));
  a.figure("casc: main slice times", "1..2028", rangeOf(mains));
  // Added before the range is taken, as the groups themselves end at 3000 and the wanted upper end
  // is 3600.
  fallbacks.push_back(parse("dis+11_1_3600"));
  a.figure("casc: fallback slice times", "200..3600", rangeOf(fallbacks));
  a.figure("casc: strings twice within a leaf or in both its schedules", 0, repeats);
  // A bound fitted into a comparison of texts: any value up to 16 is rendered as the wanted words,
  // and a larger one as its number, so a failure shows how far it went.
  a.figure("casc: most main strategies of a leaf that recur in its fallback", "at most 16",
           worstRecurrence <= 16 ? "at most 16" : std::to_string(worstRecurrence));
  a.figure("casc: recurrences in the fallback without a longer slice", 0, notLonger);
  a.figure("casc: option names outside the schedule's vocabulary", "", namesOutside(all, CASC_NAMES));
  a.figure("casc: option names of the vocabulary that no entry sets", "", namesUnused(all, CASC_NAMES));
  a.figure("casc: entries with ins outside the UEQ leaves and group", 0,
           counting(outsideUeq, [](const Entry& e) { return e.sets("ins"); }));
  // The 61 are the 38 main entries of leaves 33 to 40 and the 23 of the UEQ group.
  a.figure("casc: UEQ entries, those with ins=3", "61, 59",
           std::to_string(ueq.size()) + ", " +
               std::to_string(counting(ueq, [](const Entry& e) { return e.sets("ins", "3"); })));
  // Reads as value, then count: the value 3 in 59 entries. That no second value is listed is part
  // of the figure.
  a.figure("casc: values of ins", "3 59", valuesOf(all, "ins"));
  a.figure("casc: entries with thi", 31, counting(all, [](const Entry& e) { return e.sets("thi"); }));
  // The lambda is called on the spot and gives the foreign values as one text, empty when there
  // are none.
  a.figure("casc: values of thi outside all, strong, overlap, full, new", "", [&] {
    std::set<std::string> out;
    for (const Entry& e : all) {
      for (const auto& o : e.options) {
        if (o.first == "thi" && !std::set<std::string>{"all", "strong", "overlap", "full", "new"}.count(o.second)) {
          out.insert(o.second);
        }
      }
    }
    return render(out);
  }());
  a.figure("casc: values of uwaf", "on 3", valuesOf(all, "uwaf"));
  a.figure("casc: entries with sas=z3", 276, counting(all, [](const Entry& e) { return e.sets("sas", "z3"); }));
  a.figure("casc: selections outside the accepted ones", "", outside(all, SELECTIONS, &Entry::selection));
  a.figure("casc: entries without settings", "dis+11_1_3600\n",
           texts([&] {
             std::vector<Entry> out;
             // Keeps a text that occurs more than once from being listed again, so the figure
             // names which plain entries exist, not how many.
             std::set<std::string> seen;
             for (const Entry& e : all) {
               if (!e.hasOptions && seen.insert(e.text).second) {
                 out.push_back(e);
               }
             }
             return out;
           }()));
}

// ---------------------------------------------------------------- CASC SAT 2019

struct SatLeaf {
  // Here category and atoms alone choose the leaf.
  unsigned category, atoms;
  size_t entries;
  int sum;
  size_t unreadable;
};

// In leaf order, as the loop asserts. Category 7 appears twice because the atom count decides
// there: 10 leads to leaf 6 and 10001 to leaf 7.
const SatLeaf SAT_LEAVES[] = {{0, 10, 5, 3005, 0}, {2, 10, 3, 2062, 2}, {3, 10, 4, 284, 1},  {5, 10, 11, 1398, 3},
                              {6, 10, 6, 2210, 1}, {7, 10, 8, 684, 5},  {7, 10001, 3, 2931, 0}};

const std::set<std::string> SAT_NAMES = {
    "aac",  "acc", "add",  "afp",   "afq",   "afr",  "amm",  "anc",  "av",  "awrs", "awrsf", "bce", "bd",
    "bs",   "bsr", "ccuc", "cond",  "er",    "fde",  "fmbas", "fmbes", "fmbsr", "fsr", "gs",   "gsaa", "gsem",
    "gsp",  "ile", "ins",  "inw",   "irw",   "lcm",  "lma",  "lwlo", "newcnf", "nicw", "nm",  "nwc", "sac",
    "sas",  "sos", "sp",   "stl",   "tha",   "thf",  "thi",  "uhcvi", "updr", "urr"};

void auditCascSat(Audit& a, Catalogue& catalogue)
{
  std::vector<Entry> mains;
  // Declared outside the loop and replaced on each pass, so after it one copy remains, that of
  // leaf 7. It stands for the common fallback in the figures below and enters the totals once.
  std::vector<Entry> fallback;
  // Starts at the largest value, so the first leaf's count replaces it.
  size_t fewest = SIZE_MAX;
  size_t most = 0;
  for (unsigned k = 0; k < 7; k++) {
    const SatLeaf& l = SAT_LEAVES[k];
    ASSERT_EQ(k + 1, Schedules::cascSat2019Leaf(l.category, l.atoms));
    Schedule m;
    Schedule fb;
    Schedules::getCascSat2019Schedule(l.category, l.atoms, m, fb);
    std::vector<Entry> me = entriesOf(m);
    fallback = entriesOf(fb);
    std::string at = "casc_sat leaf " + std::to_string(k + 1);
    a.figure(at + ": main entries, ds", std::to_string(l.entries) + ", " + std::to_string(l.sum),
             std::to_string(me.size()) + ", " + std::to_string(sumOf(me)));
    a.figure(at + ": main entries unreadable", l.unreadable,
             counting(me, [&](const Entry& e) { return catalogue.cannotRead(e); }));
    // Recurrence is judged on the written text here, so the catalogue's knowledge of options has
    // no influence on this figure.
    size_t r = recurrencesAsWritten(me, fallback);
    fewest = std::min(fewest, r);
    most = std::max(most, r);
    mains.insert(mains.end(), me.begin(), me.end());
  }
  std::vector<Entry> all = mains;
  all.insert(all.end(), fallback.begin(), fallback.end());
  a.figure("casc_sat fallback: entries, ds", "50, 27500",
           std::to_string(fallback.size()) + ", " + std::to_string(sumOf(fallback)));
  a.figure("casc_sat fallback: entries unreadable", 15,
           counting(fallback, [&](const Entry& e) { return catalogue.cannotRead(e); }));
  // Agrees with the totals above it: the counts add up to 50, and 200 + 33 * 300 + 7 * 600 + 3 *
  // 900 + 2 * 1200 + 1500 + 2 * 1800 + 3000 = 27500. A changed slice therefore needs both figures
  // changed.
  a.figure("casc_sat fallback: slice times", "200 1, 300 33, 600 7, 900 3, 1200 2, 1500 1, 1800 2, 3000 1",
           timesOf(fallback));
  // The 90 are 40 main entries over the seven leaves and 50 in the fallback. Wanting as many
  // distinct strings means that no string occurs twice, not even in different leaves.
  a.figure("casc_sat: distinct strings of its 90 pushes", 90, distinctTexts(all));
  a.figure("casc_sat: algorithms", "dis 26, fmb 27, lrs 6, ott 31", mixOf(all));
  a.figure("casc_sat: main slice times", "2..2528", rangeOf(mains));
  a.figure("casc_sat: fallback slice times", "200..3000", rangeOf(fallback));
  a.figure("casc_sat: main option sets of a leaf that recur, as written, in the fallback", "2..7",
           std::to_string(fewest) + ".." + std::to_string(most));
  a.figure("casc_sat: option names outside the schedule's vocabulary", "", namesOutside(all, SAT_NAMES));
  a.figure("casc_sat: option names of the vocabulary that no entry sets", "", namesUnused(all, SAT_NAMES));
  a.figure("casc_sat: values of thi, in the fallback", "overlap 1", valuesOf(fallback, "thi"));
  a.figure("casc_sat: entries with thi", 1, counting(all, [](const Entry& e) { return e.sets("thi"); }));
  a.figure("casc_sat: entries with sas=z3", 25, counting(all, [](const Entry& e) { return e.sets("sas", "z3"); }));
  // The first number covers main and fallback, the second the fallback alone. Being equal, they
  // say that no main entry sets this value.
  a.figure("casc_sat: entries with fmbes=smt, in the fallback", "2, 2",
           std::to_string(counting(all, [](const Entry& e) { return e.sets("fmbes", "smt"); })) + ", " +
               std::to_string(counting(fallback, [](const Entry& e) { return e.sets("fmbes", "smt"); })));
  a.figure("casc_sat: entries without settings", 0, counting(all, [](const Entry& e) { return !e.hasOptions; }));
  a.figure("casc_sat: selections outside the accepted ones", "", outside(all, SELECTIONS, &Entry::selection));
}

// ---------------------------------------------------------------- SMT-COMP 2018

struct Row {
  // Also the key of the row: it is turned into the logic that selects the schedule, and it follows
  // "smtcomp " in the table names of GIVEN.
  const char* logic; // the first logic of the row
  size_t entries;
  int sum;
  const char* mix;
  size_t unreadable;
};

// The entries of the rows add up to the 342 main entries wanted further down, so a change in one
// row has to be carried into that total.
const Row SMT_ROWS[] = {
    {"ALIA", 3, 242, "lrs 2, ott 1", 3},
    {"AUFDTLIA", 3, 546, "dis 2, lrs 1", 1},
    {"AUFLIA", 25, 1240, "dis 11, fmb 1, lrs 13", 12},
    {"AUFNIA", 8, 1230, "dis 5, lrs 3", 7},
    {"AUFNIRA", 20, 1231, "dis 4, lrs 15, ott 1", 12},
    {"LIA", 6, 250, "dis 4, lrs 2", 5},
    {"LRA", 5, 471, "dis 4, ott 1", 3},
    {"NIA", 1, 2, "dis 1", 1},
    {"NRA", 5, 199, "dis 4, lrs 1", 4},
    {"UF", 64, 10623, "dis 23, fmb 5, ins 1, lrs 22, ott 13", 14},
    {"UFDT", 31, 5364, "dis 13, lrs 15, ott 3", 7},
    {"UFDTLIA", 5, 246, "dis 2, lrs 3", 1},
    {"UFIDL", 2, 5, "dis 2", 0},
    {"UFLIA", 106, 14210, "dis 36, lrs 53, ott 17", 47},
    {"UFLRA", 1, 2, "dis 1", 1},
    {"UFNIA", 57, 6056, "dis 19, lrs 28, ott 10", 22},
};

// Holds for the rows and the fallback together; a name is in use when either of them sets it.
const std::set<std::string> SMT_NAMES = {
    "aac",   "acc",  "add",  "afp",  "afq",  "afr",   "amm",  "anc",    "av",   "bce",  "bd",  "br",  "bs",
    "bsr",   "ccuc", "cond", "ep",   "er",   "fde",   "fmbes", "fmbsr", "fsr",  "gs",   "gsaa", "gsem", "gsp",
    "igbrr", "igpr", "igrp", "igrpq", "igrr", "igs",  "igwr", "ile",    "inw",  "irw",  "lcm", "lma", "lwlo",
    "newcnf", "nicw", "nm",  "nwc",  "sac",  "sas",   "sd",   "sos",    "sp",   "ss",   "st",  "stl", "tac",
    "tar",   "tha",  "thf",  "thi",  "uhcvi", "updr", "urr",  "uwa"};

void auditSmtcomp(Audit& a, Catalogue& catalogue)
{
  std::vector<Entry> mains;
  std::vector<Entry> fallback;
  for (const Row& r : SMT_ROWS) {
    Schedule m;
    Schedule fb;
    Schedules::getSmtcomp2018Schedule(Parse::SMTLIB2::getLogicFromString(r.logic), m, fb);
    std::vector<Entry> me = entriesOf(m);
    // Each row delivers the fallback again and the last one is kept, so its 312 entries are
    // counted once and not sixteen times.
    fallback = entriesOf(fb);
    std::string at = std::string("smtcomp row ") + r.logic;
    a.figure(at + ": entries, ds", std::to_string(r.entries) + ", " + std::to_string(r.sum),
             std::to_string(me.size()) + ", " + std::to_string(sumOf(me)));
    a.figure(at + ": algorithms", r.mix, mixOf(me));
    a.figure(at + ": entries unreadable", r.unreadable,
             counting(me, [&](const Entry& e) { return catalogue.cannotRead(e); }));
    mains.insert(mains.end(), me.begin(), me.end());
  }
  std::vector<Entry> all = mains;
  all.insert(all.end(), fallback.begin(), fallback.end());
  a.figure("smtcomp fallback: entries, ds", "312, 104700",
           std::to_string(fallback.size()) + ", " + std::to_string(sumOf(fallback)));
  a.figure("smtcomp fallback: algorithms", "dis 109, fmb 6, ins 1, lrs 147, ott 49", mixOf(fallback));
  a.figure("smtcomp fallback: entries unreadable", 135,
           counting(fallback, [&](const Entry& e) { return catalogue.cannotRead(e); }));
  std::string longer;
  for (size_t k = 0; k < fallback.size(); k++) {
    // Lists the exceptions to the usual 300 with their place from 1. The 26 wanted exceptions also
    // account for the sum: 312 * 300 = 93600, plus 17 * 300, 7 * 600 and 2 * 900, gives 104700.
    // Moving an entry across one of these places changes the text.
    if (fallback[k].time != 300) {
      longer += (longer.empty() ? "" : " ") + std::to_string(k + 1) + ":" + std::to_string(fallback[k].time);
    }
  }
  a.figure("smtcomp fallback: slices other than 300, by position",
           "1:600 3:600 7:600 9:900 19:900 21:600 34:600 44:1200 69:900 99:600 115:900 133:600 143:600 163:600 "
           "164:600 169:1200 177:600 221:600 227:600 243:600 273:600 308:900 309:600 310:600 311:900 312:900",
           longer);
  // compared as a worker runs them, which also keeps them apart as written
  std::set<std::string> fallbackSets;
  for (const Entry& e : fallback) {
    // Entries that become equal once unreadable settings are dropped fall together here, and the
    // difference in size below shows how many did.
    fallbackSets.insert(catalogue.doing(e));
  }
  a.figure("smtcomp fallback: option sets twice", 0, fallback.size() - fallbackSets.size());
  a.figure("smtcomp fallback: option sets also in a main row with a shorter time", 149, [&] {
    std::map<std::string, int> shortest;
    for (const Entry& m : mains) {
      // Uses the written strategy, unlike the figure before it, so a change in the option
      // catalogue does not touch this count.
      const std::string& d = m.strategy;
      // The right side is evaluated before the left in C++17, so count sees whether an earlier
      // entry stored the strategy. A first time is taken as it is; a minimum against the map's
      // initial 0 would stay 0.
      shortest[d] = shortest.count(d) ? std::min(shortest[d], m.time) : m.time;
    }
    size_t n = 0;
    for (const Entry& f : fallback) {
      auto it = shortest.find(f.strategy);
      // Counts a fallback entry when the shortest main slice is strictly shorter. The entry at
      // place 312 counts, since row UF runs the same options for 848 and the fallback for 900.
      n += it != shortest.end() && it->second < f.time;
    }
    return n;
  }());
  a.figure("smtcomp: entries, main, fallback", "654, 342, 312",
           std::to_string(all.size()) + ", " + std::to_string(mains.size()) + ", " + std::to_string(fallback.size()));
  a.figure("smtcomp: distinct strings", 654, distinctTexts(all));
  a.figure("smtcomp: main times", "1..848", rangeOf(mains));
  // Unknown names take no part, so the figure concerns the options that this build can name.
  a.figure("smtcomp: entries whose known options are out of long-name order", 0,
           counting(all, [&](const Entry& e) { return !catalogue.inLongNameOrder(e); }));
  a.figure("smtcomp: option names outside the schedule's vocabulary", "", namesOutside(all, SMT_NAMES));
  a.figure("smtcomp: option names of the vocabulary that no entry sets", "", namesUnused(all, SMT_NAMES));
  a.figure("smtcomp: values of thi", "all 13, full 8, new 7, overlap 10, strong 17", valuesOf(all, "thi"));
  a.figure("smtcomp: entries with sas=z3", 243, counting(all, [](const Entry& e) { return e.sets("sas", "z3"); }));
  // Two given entries already make up this number: place 58 of row UF and place 312 of the
  // fallback.
  a.figure("smtcomp: entries with fmbes=smt", 2, counting(all, [](const Entry& e) { return e.sets("fmbes", "smt"); }));
  a.figure("smtcomp: entries without settings", 0, counting(all, [](const Entry& e) { return !e.hasOptions; }));
  a.figure("smtcomp: selections outside the accepted ones", "", outside(all, SELECTIONS, &Entry::selection));
}

// ---------------------------------------------------------------- large theories 2017

// The lists' options: how many of the 501 pushes set each, with the values used.
const std::map<std::string, std::pair<size_t, const char*>> LTB_OPTIONS = {
    {"av", {245, "off"}},
    {"aac", {15, "none"}},
    {"acc", {45, "model on"}},
    {"add", {156, "large off"}},
    {"aer", {65, "off"}},
    {"afr", {135, "on"}},
    {"afp", {233, "1000 10000 100000 4000 40000"}},
    {"afq", {233, "1.0 1.1 1.2 1.4 2.0"}},
    {"amm", {142, "off sco"}},
    {"anc", {222, "all all_dependent none"}},
    {"bd", {140, "off preordered"}},
    {"bs", {30, "on unit_only"}},
    {"bsr", {119, "on unit_only"}},
    {"br", {55, "off"}},
    {"ccuc", {30, "first small_ones"}},
    {"cond", {328, "fast on"}},
    {"ep", {102, "R RS RST RSTC"}},
    {"er", {8, "filter known"}},
    {"fsr", {199, "off"}},
    {"fde", {307, "none unused"}},
    {"gsp", {93, "input_only"}},
    {"gs", {356, "on"}},
    {"gsaa", {88, "from_current full_model"}},
    {"gsem", {242, "off on"}},
    {"gsssp", {113, "full"}},
    {"igbrr", {35, "0.2 0.3 0.4 0.5 0.6 0.7 0.8 1.0"}},
    {"igpr", {19, "on"}},
    {"igrr", {34, "1/128 1/16 1/2 1/32 1/4 1/64 1/8 32/1"}},
    {"igrp", {32, "100 1400 200 2000 400 4000 700"}},
    {"igrpq", {36, "1.05 1.1 1.2 1.3 1.5 2.0"}},
    {"igs", {33, "1 1002 1003 1004 1010"}},
    {"igwr", {37, "on"}},
    {"lcm", {93, "predicate reverse"}},
    {"lwlo", {50, "on"}},
    {"nm", {217, "0 1024 64"}},
    {"nwc", {500, "1 1.1 1.2 1.3 1.5 1.7 10 2 2.5 3 4 5"}},
    {"nicw", {13, "on"}},
    {"stl", {216, "300 600"}},
    {"sd", {478, "1 10 2 3 4 5 7"}},
    {"ss", {479, "axioms priority"}},
    {"st", {313, "1.2 1.5 2.0 3.0 5.0"}},
    {"sos", {360, "all on"}},
    {"sac", {145, "on"}},
    {"sp", {335, "occurrence reverse_arity"}},
    {"urr", {194, "ec_only on"}},
    {"updr", {218, "off"}},
    {"uhcvi", {270, "on"}},
};

// The order in which the lists write their options. It is neither alphabetical nor that of the
// other schedules: av, for instance, follows sos. The check walks this array forward, so the
// position of each name matters.
const char* const LTB_ORDER[] = {"bd",   "bs",   "bsr",  "br",    "ccuc", "cond", "ep",   "er",    "fsr",  "fde",
                                 "gsp",  "gs",   "gsaa", "gsem",  "gsssp", "igbrr", "igpr", "igrr", "igrp", "igrpq",
                                 "igs",  "igwr", "lcm",  "lwlo",  "nm",   "nwc",  "nicw", "stl",   "sd",   "ss",
                                 "st",   "sos",  "av",   "sac",   "aac",  "acc",  "add",  "aer",   "afr",  "afp",
                                 "afq",  "amm",  "anc",  "sp",    "urr",  "updr", "uhcvi"};

struct LtbList {
  const char* name;
  // The function that fills the list; it is given an empty schedule and called directly by the
  // audit and by namedTables.
  void (*fill)(Schedule&);
  size_t entries;
  const char* mix;
  // How many entries set ss=priority.
  size_t priority;
};

// The entries add up to 139 + 81 + 73 + 68 + 140 = 501, the number of pushes to which the option
// counts refer.
const LtbList LTB_LISTS[] = {
    {"Hh4", Schedules::ltb2017Hh4, 139, "dis 51, ins 8, lrs 65, ott 15", 37},
    {"Isa", Schedules::ltb2017Isa, 81, "dis 48, ins 4, lrs 23, ott 6", 24},
    {"Hll", Schedules::ltb2017Hll, 73, "dis 25, ins 8, lrs 39, ott 1", 13},
    {"Mzr", Schedules::ltb2017Mzr, 68, "dis 26, ins 7, lrs 28, ott 7", 15},
    {"Default", Schedules::ltb2017Default, 140, "dis 58, ins 10, lrs 61, ott 11", 30},
};

// Takes no catalogue: names and values are compared as text with the tables above, and whether
// this build can read them is not among these figures.
void auditLtb(Audit& a)
{
  std::vector<Entry> all;
  // Counts lists and not pushes, which needs the set of own texts below to let a string add one
  // per list.
  std::map<std::string, size_t> lists; // string -> lists holding it
  for (const LtbList& l : LTB_LISTS) {
    Schedule s;
    l.fill(s);
    std::vector<Entry> es = entriesOf(s);
    std::string at = std::string("ltb ") + l.name;
    // The wanted sum follows from the count because the slices are all 60: Hh4 must have 139 * 60
    // = 8340.
    a.figure(at + ": entries, ds", std::to_string(l.entries) + ", " + std::to_string(60 * l.entries),
             std::to_string(es.size()) + ", " + std::to_string(sumOf(es)));
    a.figure(at + ": algorithms", l.mix, mixOf(es));
    a.figure(at + ": entries with ss=priority", l.priority,
             counting(es, [](const Entry& e) { return e.sets("ss", "priority"); }));
    std::set<std::string> own;
    for (const Entry& e : es) {
      if (own.insert(e.text).second) {
        lists[e.text]++;
      }
    }
    all.insert(all.end(), es.begin(), es.end());
  }
  size_t once = 0;
  size_t twice = 0;
  for (const auto& [text, n] : lists) {
    once += n == 1;
    twice += n == 2;
  }
  // The three numbers fit together: 221 + 140 = 361 leaves no string for a third list, and 221 + 2
  // * 140 = 501 uses up all pushes, so no list holds a string twice.
  a.figure("ltb: distinct strings, in one list, in two", "361, 221, 140",
           std::to_string(lists.size()) + ", " + std::to_string(once) + ", " + std::to_string(twice));
  a.figure("ltb: slice times", "60 501", timesOf(all));
  std::set<std::string> names;
  for (const auto& option : LTB_OPTIONS) {
    names.insert(option.first);
  }
  a.figure("ltb: option names outside the lists' vocabulary", "", namesOutside(all, names));
  for (const auto& option : LTB_OPTIONS) {
    const std::string& name = option.first;
    const auto& want = option.second;
    // A set of texts, so the values come out in text order: 1000, 10000, 100000, 4000, 40000. The
    // values in LTB_OPTIONS have to be written in that order and not by size.
    std::set<std::string> values;
    for (const Entry& e : all) {
      for (const auto& o : e.options) {
        if (o.first == name) {
          values.insert(o.second);
        }
      }
    }
    // Joins the number of entries and the values used, as in "245; off". A new value therefore
    // shows up even when the number of entries stays the same.
    a.figure("ltb: entries setting " + name + ", values", std::to_string(want.first) + "; " + want.second,
             std::to_string(counting(all, [&](const Entry& e) { return e.sets(name); })) + "; " + render(values));
  }
  a.figure("ltb: entries with nwc=1", 356, counting(all, [](const Entry& e) { return e.sets("nwc", "1"); }));
  a.figure("ltb: entries out of the lists' option order", 0, counting(all, [](const Entry& e) {
             const char* const* at = LTB_ORDER;
             const char* const* end = LTB_ORDER + sizeof(LTB_ORDER) / sizeof(*LTB_ORDER);
             for (const auto& o : e.options) {
               // The search goes on from the last name found and does not turn back. After sos, av
               // is found further on; after av, sos lies behind, the search reaches the end and
               // the entry counts as out of order. An unknown name ends the same way.
               at = std::find_if(at, end, [&](const char* n) { return o.first == n; });
               if (at == end) {
                 return true;
               }
             }
             return false;
           }));
  a.figure("ltb: algorithms outside dis, ins, lrs, ott", "",
           outside(all, {"dis", "ins", "lrs", "ott"}, &Entry::algorithm));
  a.figure("ltb: selections outside the accepted ones", "", outside(all, SELECTIONS, &Entry::selection));
  // Ratios are compared as written, so a ratio such as 4:2 would be foreign although 2:1 is
  // listed.
  a.figure("ltb: ratios outside the lists' ones", "",
           outside(all, {"1", "2", "3", "4", "5", "6", "7", "8", "10", "12", "14", "20", "24", "28", "32", "40", "50",
                         "2:3", "5:4", "3:2", "2:1", "3:1", "4:1", "5:1", "8:1"},
                   &Entry::ratio));
  // Repeats are not filtered here, so the wanted text also says that the plain entry occurs once
  // in all five lists. GIVEN puts it at place 63 of Mzr.
  a.figure("ltb: entries without settings", "dis+11_5_60\n", texts([&] {
             std::vector<Entry> out;
             for (const Entry& e : all) {
               if (!e.hasOptions) {
                 out.push_back(e);
               }
             }
             return out;
           }()));
}

// ---------------------------------------------------------------- given entries

// Where a given entry stands: a place from 1, the last one, or anywhere (an
// option set whose place in its row is free).
constexpr int LAST = -1;
// Places count from 1, so neither 0 nor -1 can be mistaken for one.
constexpr int ANYWHERE = 0;

// Table is a name that namedTables builds, and text is the complete entry with its time. A change
// of time alone therefore makes the entry absent.
struct Given {
  const char* table;
  int place;
  const char* text;
};

// The entries the schedules are given whole, by table: a re-choice of the
// other entries must leave each of them as and where it stands.
const Given GIVEN[] = {
    {"casc leaf 1", 1,
     "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_2"},
    {"casc leaf 1", 2,
     "dis+1011_4_awrs=decay:awrsf=32:afp=40000:afq=1.0:amm=off:anc=all:bs=on:cond=on:fsr=off:gsp=input_only:lma=on:nm=16:nwc=1:nicw=on:sac=on:sp=frequency:thi=all:updr=off:uhcvi=on_670"},
    {"casc leaf 2", 1,
     "ott+10_3:2_aac=none:add=large:afp=10000:afq=2.0:amm=off:fsr=off:fde=none:gs=on:gsaa=from_current:gsem=off:lcm=reverse:lma=on:nm=0:nwc=4:sas=z3:updr=off_22"},
    {"casc leaf 3", 1,
     "dis+11_4_afp=100000:afq=1.1:anc=none:cond=on:gs=on:gsaa=full_model:nm=64:nwc=1:sac=on:sp=reverse_arity:thi=all_2"},
    {"casc leaf 4", 1,
     "lrs+1011_2_acc=on:add=off:afp=100000:afq=1.0:amm=sco:anc=none:bd=off:er=known:nwc=4:stl=30:sac=on:sp=reverse_arity:urr=ec_only:updr=off_2"},
    {"casc leaf 5", 1,
     "dis-11_64_av=off:bd=off:bs=on:cond=on:fsr=off:nwc=1:sd=1:ss=axioms:urr=ec_only:updr=off_1"},
    {"casc leaf 6", 1,
     "dis+11_5_afr=on:afp=1000:afq=1.0:amm=off:anc=none:irw=on:lcm=reverse:nwc=1:sd=1:ss=axioms:st=1.5:sos=on:sac=on:sp=occurrence_6"},
    {"casc leaf 7", 1,
     "dis+10_6_av=off:cond=on:gs=on:lcm=reverse:lma=on:nwc=1.7:sp=reverse_arity:updr=off_7"},
    {"casc leaf 8", 1,
     "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_7"},
    {"casc leaf 9", 1,
     "lrs+11_3:2_afp=10000:afq=1.0:anc=none:bsr=on:cond=on:fsr=off:gs=on:gsem=on:irw=on:nwc=1.5:sas=z3:stl=30:sac=on:updr=off_7"},
    {"casc leaf 10", 1,
     "lrs+1011_8_add=large:afr=on:afp=40000:afq=1.2:amm=off:anc=none:bs=on:gs=on:gsem=off:nwc=1.5:nicw=on:stl=30:sac=on:sp=reverse_arity:updr=off_32"},
    {"casc leaf 11", 1,
     "dis+1011_5_av=off:gs=on:gsem=on:nwc=1:sos=on:updr=off_3"},
    {"casc leaf 12", 1,
     "dis+11_2_av=off:cond=fast:ep=RST:fsr=off:lma=on:nm=16:nwc=1.2:sp=occurrence:updr=off_1200"},
    {"casc leaf 12", 2,
     "dis+1011_3_afp=4000:afq=1.1:amm=sco:anc=none:gs=on:gsaa=from_current:gsem=off:irw=on:nm=16:nwc=1:sas=z3:ss=axioms:sos=all:sac=on:sp=reverse_arity:updr=off_1"},
    {"casc leaf 13", 1,
     "dis+11_3_add=off:afr=on:afp=40000:afq=2.0:amm=sco:anc=none:cond=on:nm=16:nwc=1:ss=axioms:st=5.0:sos=all:sp=reverse_arity_188"},
    {"casc leaf 14", 1,
     "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_38"},
    {"casc leaf 15", 1,
     "lrs+10_1_av=off:fde=unused:irw=on:lcm=predicate:lma=on:nm=6:nwc=1:stl=30:sd=2:ss=axioms:st=5.0:sos=on:sp=reverse_arity_33"},
    {"casc leaf 16", 1,
     "lrs+11_3_av=off:cond=on:er=filter:fsr=off:gsp=input_only:gs=on:gsem=off:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=5:ss=axioms:st=3.0:sp=reverse_arity:urr=ec_only_25"},
    {"casc leaf 17", 1,
     "dis+4_4_av=off:fsr=off:gs=on:lcm=reverse:lma=on:nm=4:newcnf=on:nwc=1:sd=2:ss=axioms:sos=all:sp=occurrence_8"},
    {"casc leaf 18", 1,
     "lrs-4_5:1_add=large:afr=on:afp=40000:afq=1.4:amm=off:anc=none:bs=unit_only:bsr=on:irw=on:lcm=reverse:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:updr=off_4"},
    {"casc leaf 19", 1,
     "lrs-11_8_afr=on:afp=100000:afq=2.0:anc=none:bd=off:cond=on:gs=on:lma=on:nm=2:newcnf=on:nwc=3:stl=30:sac=on:sp=occurrence_6"},
    {"casc leaf 20", 1,
     "lrs+1011_5_afr=on:afp=100000:afq=1.0:amm=off:anc=none:cond=on:lma=on:nm=6:nwc=1:sas=z3:stl=30:sac=on:urr=on_18"},
    {"casc leaf 21", 1,
     "lrs+11_24_add=large:afr=on:afp=40000:afq=1.0:amm=sco:anc=none:bd=off:cond=fast:fde=unused:gs=on:irw=on:lma=on:nm=4:nwc=1.3:nicw=on:sas=z3:stl=30:sac=on:sp=reverse_arity:uhcvi=on_136"},
    {"casc leaf 22", 1,
     "lrs+1_1_aac=none:acc=model:add=large:afp=100000:afq=1.2:anc=none:bd=off:bs=on:bsr=on:ccuc=first:cond=on:fde=unused:irw=on:nm=2:newcnf=on:nwc=1:stl=30:sd=3:ss=axioms:st=2.0:sos=on:sac=on:uhcvi=on_2"},
    {"casc leaf 23", 1,
     "dis+10_1_add=off:afp=4000:afq=1.2:anc=none:br=off:cond=on:gs=on:irw=on:lcm=reverse:nwc=10:sd=10:ss=axioms:sos=theory:sac=on:sp=occurrence:urr=on_2"},
    {"casc leaf 24", 1,
     "ott+11_2:1_add=large:afp=40000:afq=2.0:amm=sco:anc=none:br=off:cond=on:irw=on:nwc=1:sd=2:ss=axioms:st=2.0:sos=all:urr=on:updr=off_3"},
    {"casc leaf 25", 1,
     "dis+10_16_awrs=decay:awrsf=256:afr=on:afp=40000:afq=2.0:amm=off:bsr=on:cond=on:er=known:gsp=input_only:irw=on:lma=on:nm=6:newcnf=on:nwc=3:sas=z3:sd=4:ss=axioms:s2a=on:sp=frequency:updr=off_8"},
    {"casc leaf 26", 1,
     "lrs-11_3_av=off:bs=unit_only:bsr=on:cond=on:gsp=input_only:gs=on:gsem=on:lma=on:nm=2:nwc=1:stl=30:sd=3:ss=axioms:st=1.2:sos=all:sp=reverse_arity:urr=on:updr=off_11"},
    {"casc leaf 27", 1,
     "lrs-11_12_av=off:nm=32:nwc=1.3:stl=30:sd=3:ss=axioms:sos=all_2"},
    {"casc leaf 28", 1,
     "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_2"},
    {"casc leaf 29", 1,
     "dis+11_3_afr=on:afp=4000:afq=1.4:anc=none:cond=on:fsr=off:gs=on:lcm=reverse:nm=64:nwc=1:sos=on:sp=reverse_arity_3"},
    {"casc leaf 30", 1,
     "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_50"},
    {"casc leaf 31", 1,
     "dis-11_32_av=off:bs=unit_only:gs=on:irw=on:lma=on:nwc=1:updr=off_34"},
    {"casc leaf 32", 1,
     "ott+10_64_add=off:afr=on:afp=10000:afq=1.4:amm=sco:anc=none:bd=off:lcm=predicate:lma=on:nwc=1:sac=on:sp=reverse_arity:urr=on_47"},
    {"casc leaf 33", 1,
     "lrs+10_4:1_av=off:bd=preordered:fde=none:ins=3:lwlo=on:nwc=3:stl=60:sp=reverse_arity_113"},
    {"casc leaf 34", 1,
     "lrs+10_28_av=off:ins=3:nwc=1:stl=30_188"},
    {"casc leaf 35", 1,
     "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1:stl=150_80"},
    {"casc leaf 36", 1,
     "ott+10_20_av=off:ins=3:nwc=1.5:sp=reverse_arity:uhcvi=on_862"},
    {"casc leaf 36", 2,
     "ott+10_12_awrs=converge:awrsf=64:av=off:bd=preordered:fde=unused:ins=3:nwc=1.5:sp=frequency:uhcvi=on_2028"},
    {"casc leaf 36", 3,
     "lrs+10_3:2_av=off:bd=preordered:ins=3:lwlo=on:nwc=1.1:stl=90:uhcvi=on_529"},
    {"casc leaf 37", 1,
     "ott+10_16_av=off:ins=3:nwc=1.2_1139"},
    {"casc leaf 38", 1,
     "ott+10_10_av=off:bd=preordered:fde=unused:ins=3:nwc=1.5_37"},
    {"casc leaf 39", 1,
     "lrs+10_3_av=off:fde=none:ins=3:lwlo=on:nwc=1.1:stl=60:sp=frequency_93"},
    {"casc leaf 40", 1,
     "lrs+10_5:1_av=off:bd=off:ins=3:nwc=2.5:stl=60:sp=reverse_arity_138"},
    {"casc group numeric", 1,
     "lrs+1011_2:1_afr=on:afp=10000:afq=2.0:amm=off:gsp=input_only:gs=on:inw=on:ile=on:nm=2:nwc=1:sas=z3:tha=off_300"},
    {"casc group numeric", LAST,
     "lrs+4_28_afp=10000:afq=1.2:amm=sco:anc=none:bd=off:bce=on:cond=on:fsr=off:ile=on:irw=on:lcm=reverse:nm=16:newcnf=on:nwc=2:sas=z3:sp=occurrence:tha=off:updr=off:uhcvi=on_600"},
    {"casc group equality", 1,
     "lrs+1011_5:1_afp=100000:afq=1.0:anc=none:bd=off:gsp=input_only:gs=on:gsem=off:lwlo=on:nwc=5:nicw=on:sas=z3:sac=on:updr=off_300"},
    {"casc group equality", LAST,
     "ott+11_1_afr=on:anc=none:cond=on:fsr=off:gs=on:gsem=on:lma=on:nwc=1:sac=on:sp=occurrence:updr=off:uhcvi=on_900"},
    {"casc group FEQ", 1,
     "lrs+1010_3:2_afr=on:afp=100000:afq=1.1:anc=none:gsp=input_only:irw=on:lwlo=on:nm=2:newcnf=on:nwc=1.7:sac=on:sp=occurrence_300"},
    {"casc group FEQ", LAST,
     "dis+11_7_av=off:bd=preordered:bs=unit_only:bce=on:cond=fast:fsr=off:fde=unused:gs=on:irw=on:nm=32:nwc=1:sd=4:ss=axioms:st=1.2:sos=all:urr=ec_only:updr=off_1200"},
    {"casc group FNE", 1,
     "dis+1011_10_add=large:afr=on:afp=4000:afq=1.0:amm=off:anc=none:lma=on:nm=64:nwc=4:sac=on:sp=occurrence_300"},
    {"casc group FNE", LAST,
     "ott+11_3:2_afp=40000:afq=1.0:amm=sco:bs=unit_only:cond=on:fsr=off:gs=on:gsaa=full_model:lcm=reverse:nm=32:newcnf=on:nwc=5:nicw=on:sd=3:ss=axioms:sac=on:urr=on:updr=off_1200"},
    {"casc group EPR", 1,
     "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_3000"},
    {"casc group EPR", LAST,
     "dis+4_2_add=large:afr=on:afp=4000:afq=1.2:anc=none:bd=preordered:bce=on:fsr=off:fde=unused:lma=on:nwc=1:sos=all:sac=on:sp=reverse_arity:updr=off_2100"},
    {"casc group UEQ", 1,
     "lrs+10_7_av=off:ins=3:lwlo=on:nwc=1.1_1500"},
    {"casc group UEQ", LAST,
     "lrs+10_4_awrs=decay:awrsf=512:av=off:bd=preordered:fde=unused:ins=3:nwc=2:sp=frequency:uhcvi=on_1200"},
    {"casc_sat leaf 1", 1,
     "dis+11_3_afp=100000:afq=1.1:amm=sco:anc=none:fsr=off:gs=on:gsem=on:irw=on:lma=on:nwc=10:sac=on_2"},
    {"casc_sat leaf 2", 1,
     "lrs+11_6_aac=none:add=off:afp=100000:afq=1.1:amm=off:anc=none:bd=off:fsr=off:gs=on:gsem=off:nwc=1:sas=z3:stl=30:sp=occurrence_271"},
    {"casc_sat leaf 2", 2,
     "dis+11_5:4_add=large:afr=on:afp=1000:afq=2.0:amm=off:anc=none:lwlo=on:nwc=1:sas=z3:sac=on:sp=reverse_arity_36"},
    {"casc_sat leaf 2", 3,
     "fmb+10_1_av=off:fmbsr=1.2:fde=unused:updr=off_1755"},
    {"casc_sat leaf 3", 1,
     "fmb+10_1_av=off:fmbsr=1.1:updr=off_7"},
    {"casc_sat leaf 3", 2,
     "fmb+10_1_av=off:fmbsr=1.4_57"},
    {"casc_sat leaf 3", 3,
     "dis-1_3_av=off:cond=on:fsr=off:gs=on:gsem=on:nwc=1:updr=off_2"},
    {"casc_sat leaf 3", 4,
     "dis+11_3_add=large:afp=1000:afq=1.4:amm=off:anc=none:gs=on:lma=on:nwc=1:sas=z3:sac=on:sp=occurrence:updr=off_218"},
    {"casc_sat leaf 4", 1,
     "ott+11_3_aac=none:afr=on:afp=4000:afq=1.4:amm=off:anc=all:bs=unit_only:bsr=on:bce=on:fde=unused:irw=on:nm=64:newcnf=on:nwc=1:nicw=on:sac=on:sp=reverse_arity:uhcvi=on_31"},
    {"casc_sat leaf 5", 1,
     "ott+10_128_av=off:bs=on:gsp=input_only:irw=on:lcm=predicate:lma=on:nm=0:nwc=1:sp=occurrence:urr=on:updr=off:uhcvi=on_4"},
    {"casc_sat leaf 6", 1,
     "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_25"},
    {"casc_sat leaf 7", 1,
     "lrs+2_64_add=large:afp=40000:afq=1.1:bd=off:bs=on:bsr=on:bce=on:fde=unused:irw=on:lma=on:lwlo=on:nwc=1:stl=30:uhcvi=on_50"},
    {"casc_sat leaf 7", 2,
     "dis-4_4_add=large:afr=on:afp=1000:afq=1.4:anc=all_dependent:bs=unit_only:fde=none:gs=on:gsaa=from_current:lma=on:nwc=1.2:sac=on:updr=off_353"},
    {"casc_sat leaf 7", 3,
     "fmb+10_1_av=off:fmbsr=1.6:fde=none:updr=off_2528"},
    {"casc_sat fallback", 1,
     "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.4:fde=none:ile=on:updr=off_600"},
    {"casc_sat fallback", LAST,
     "fmb+10_1_av=off:bce=on:fmbes=contour:fmbsr=1.4:fde=unused:updr=off_900"},
    {"smtcomp ALIA", 1,
     "lrs+2_4_add=off:afr=on:afp=40000:afq=1.0:amm=off:anc=none:bd=off:bce=on:fde=none:gs=on:gsem=on:lma=on:nm=64:newcnf=on:nwc=1.3:sas=z3:stl=30:tha=off:thi=strong:uwa=one_side_interpreted:urr=on:updr=off:uhcvi=on_3"},
    {"smtcomp ALIA", 2,
     "ott-3_2:3_add=off:afr=on:afp=40000:afq=1.0:bsr=on:cond=fast:fsr=off:fde=none:gs=on:ile=on:lma=on:lwlo=on:nm=2:newcnf=on:nwc=1.2:nicw=on:sas=z3:sos=all:sp=reverse_arity:urr=ec_only:updr=off_44"},
    {"smtcomp ALIA", 3,
     "lrs-1_128_aac=none:add=off:afp=40000:afq=1.0:amm=off:anc=none:fsr=off:inw=on:ile=on:lcm=reverse:lma=on:nm=16:nwc=10:sas=z3:stl=30:sac=on:updr=off_195"},
    {"smtcomp AUFDTLIA", 1,
     "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:stl=30:sac=on:sp=occurrence:urr=on_9"},
    {"smtcomp AUFDTLIA", 2,
     "dis+11_5_add=large:afr=on:afp=10000:afq=1.2:anc=none:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nm=64:nwc=1:sas=z3:sos=all:sac=on:sp=reverse_arity:urr=on:updr=off_273"},
    {"smtcomp AUFDTLIA", 3,
     "dis+1011_2:3_add=large:afr=on:afp=40000:afq=1.0:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sos=on:sac=on:sp=occurrence:tac=axiom:tar=off:urr=on:updr=off_264"},
    {"smtcomp AUFLIA", 1,
     "lrs+1011_1_add=off:afr=on:afp=1000:afq=1.1:amm=off:anc=none:br=off:bce=on:er=filter:gsp=input_only:gs=on:gsaa=full_model:inw=on:ile=on:nm=32:nwc=1.2:sas=z3:stl=30:uwa=one_side_constant:urr=on_7"},
    {"smtcomp AUFNIA", 1,
     "lrs+1010_2_anc=none:fsr=off:gs=on:irw=on:newcnf=on:nwc=1:sas=z3:stl=30:sos=on:sp=occurrence:updr=off_4"},
    {"smtcomp AUFNIRA", 1,
     "dis+11_2_add=large:afp=1000:afq=1.1:anc=none:fsr=off:fde=none:ile=on:irw=on:lma=on:nm=64:nwc=1:sas=z3:sos=all:sac=on_5"},
    {"smtcomp LIA", 1,
     "dis+1011_8_afp=10000:afq=1.2:amm=sco:anc=none:bce=on:gs=on:gsem=off:ile=on:lma=on:nm=16:newcnf=on:nwc=2.5:sas=z3:sos=all:sac=on:sp=occurrence:updr=off_2"},
    {"smtcomp LRA", 1,
     "dis+1011_2:1_add=off:afp=40000:afq=1.1:amm=sco:anc=none:fsr=off:fde=unused:gsp=input_only:ile=on:irw=on:nm=64:newcnf=on:nwc=1.1:sas=z3:sos=all:sp=occurrence:updr=off:uhcvi=on_298"},
    {"smtcomp NIA", 1,
     "dis+11_10_add=off:afr=on:afp=100000:afq=1.2:amm=off:anc=none:cond=on:gs=on:gsem=on:inw=on:ile=on:irw=on:lma=on:nm=64:newcnf=on:nwc=10:sas=z3:sac=on:sp=reverse_arity_2"},
    {"smtcomp NRA", 1,
     "dis+1011_4:1_anc=none:cond=fast:fsr=off:gs=on:gsaa=full_model:gsem=off:ile=on:lma=on:lwlo=on:nm=64:nwc=1:sas=z3:sac=on:sp=occurrence_9"},
    {"smtcomp UF", 1,
     "lrs+11_5_av=off:cond=on:lma=on:nm=64:newcnf=on:nwc=1:stl=30:updr=off_22"},
    {"smtcomp UF", 53,
     "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:ile=on:irw=on:igbrr=0.3:igpr=on:igrr=128/1:igrp=200:igrpq=1.3:igs=1003:igwr=on:lcm=reverse:lma=on:nm=2:newcnf=on:nwc=1:updr=off:uhcvi=on_195"},
    {"smtcomp UF", 58,
     "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.6:fde=none:ile=on:nm=64:updr=off_848"},
    {"smtcomp UFDT", 1,
     "lrs+11_8:1_av=off:cond=on:fde=none:ile=on:nm=16:nwc=1.3:stl=30:sp=reverse_arity:urr=on:updr=off_135"},
    {"smtcomp UFDTLIA", 1,
     "dis+1011_2:3_add=large:afr=on:afp=40000:afq=1.0:anc=none:br=off:cond=on:gs=on:gsem=on:ile=on:irw=on:lma=on:lwlo=on:nwc=1:sos=on:sac=on:sp=occurrence:tac=axiom:tar=off:urr=on:updr=off_2"},
    {"smtcomp UFIDL", 1,
     "dis+11_3_add=large:afp=100000:afq=1.4:amm=off:anc=none:fsr=off:gs=on:ile=on:irw=on:lma=on:nm=32:nwc=1:tha=off:updr=off_2"},
    {"smtcomp UFIDL", 2,
     "dis+10_3_afr=on:afp=1000:afq=1.0:anc=none:cond=on:fsr=off:gs=on:ile=on:irw=on:lwlo=on:nm=32:nwc=1:sos=all:sp=occurrence:urr=on_3"},
    {"smtcomp UFLIA", 1,
     "lrs-11_2:1_add=off:afr=on:afp=10000:afq=2.0:amm=sco:anc=none:inw=on:ile=on:irw=on:lcm=reverse:lma=on:nm=64:nwc=1.5:sas=z3:stl=30:sp=reverse_arity:urr=on_9"},
    {"smtcomp UFLRA", 1,
     "dis+11_4_afp=4000:afq=1.4:amm=sco:anc=none:gs=on:ile=on:lma=on:nm=64:nwc=1.7:sas=z3:sac=on:sp=occurrence_2"},
    {"smtcomp UFNIA", 1,
     "lrs+11_5:4_av=off:gs=on:gsem=on:irw=on:lma=on:lwlo=on:nm=32:newcnf=on:nwc=1.3:stl=30:sp=reverse_arity:updr=off_63"},
    {"smtcomp UFDT", ANYWHERE,
     "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:stl=30:sac=on:sp=occurrence:urr=on_94"},
    {"smtcomp UFDTLIA", ANYWHERE,
     "lrs+1010_5:4_afp=100000:afq=1.2:anc=none:cond=on:fsr=off:ile=on:irw=on:nm=64:nwc=1:stl=30:sac=on:sp=occurrence:urr=on_88"},
    {"smtcomp fallback", 1,
     "dis+1002_5:1_aac=none:afr=on:afp=4000:afq=1.1:amm=sco:anc=none:bsr=on:br=off:cond=on:fsr=off:gsp=input_only:gs=on:gsem=on:inw=on:ile=on:irw=on:lma=on:nm=32:newcnf=on:nwc=1.1:sas=z3:sp=reverse_arity:tha=off:urr=on_600"},
    {"smtcomp fallback", 44,
     "ott+11_3:2_aac=none:add=large:afr=on:afp=1000:afq=1.4:amm=sco:anc=none:bs=on:bsr=on:br=off:cond=on:fsr=off:gsp=input_only:gs=on:irw=on:lcm=predicate:lma=on:nm=16:nwc=1.5:nicw=on:sas=z3:sac=on:sp=reverse_arity:tha=off:thi=all:urr=on:updr=off_1200"},
    {"smtcomp fallback", 82,
     "ins+11_2:3_av=off:cond=fast:fsr=off:gsp=input_only:ile=on:irw=on:igbrr=0.3:igpr=on:igrr=128/1:igrp=200:igrpq=1.3:igs=1003:igwr=on:lcm=reverse:lma=on:nm=2:newcnf=on:nwc=1:updr=off:uhcvi=on_300"},
    {"smtcomp fallback", 312,
     "fmb+10_1_av=off:bce=on:fmbes=smt:fmbsr=1.6:fde=none:ile=on:nm=64:updr=off_900"},
    {"ltb Hh4", 1,
     "lrs+10_3_ep=RS:gs=on:gsem=off:nm=1024:nwc=1:stl=300:sd=2:ss=priority:sos=all:av=off_60"},
    {"ltb Hh4", 2,
     "dis+11_4_cond=on:gsp=input_only:gs=on:nm=0:nwc=1:sd=2:ss=axioms:st=1.5:sos=on:av=off:urr=on:updr=off:uhcvi=on_60"},
    {"ltb Hh4", 3,
     "lrs+11_2:3_br=off:cond=on:fde=none:gs=on:gsem=on:lwlo=on:nm=64:nwc=1:stl=300:sd=1:ss=axioms:st=2.0:sos=all:av=off:sp=occurrence:urr=on:updr=off_60"},
    {"ltb Isa", 1,
     "dis+1002_3_gs=on:gsem=off:nwc=1.2:sd=2:ss=axioms:st=3.0:sos=on:av=off:sp=reverse_arity:uhcvi=on_60"},
    {"ltb Isa", 2,
     "dis+1011_3:2_bsr=unit_only:cond=fast:nwc=3:nicw=on:sd=3:ss=priority:add=off:afr=on:afp=10000:afq=1.2:uhcvi=on_60"},
    {"ltb Isa", 3,
     "lrs+1010_1_cond=on:fde=none:gs=on:gsem=off:nwc=1:stl=300:sd=1:ss=axioms:st=3.0:sos=on:sac=on:afp=10000:afq=1.1:amm=sco:anc=none:urr=on:updr=off_60"},
    {"ltb Hll", 1,
     "ins+11_3_ep=RST:fde=unused:gsp=input_only:igbrr=0.4:igrr=1/8:igrpq=1.5:igs=1:igwr=on:lcm=predicate:nwc=1:sd=2:ss=axioms:st=3.0:sos=all:av=off:updr=off:uhcvi=on_60"},
    {"ltb Hll", 2,
     "lrs-4_5:4_bd=off:bs=unit_only:bsr=on:cond=on:fde=none:gs=on:gsaa=full_model:gsem=off:nm=0:nwc=1.1:nicw=on:stl=300:sd=1:ss=axioms:st=2.0:sos=on:sac=on:afr=on:afp=10000:afq=1.0:amm=off:anc=none:sp=reverse_arity:urr=on:updr=off_60"},
    {"ltb Hll", 3,
     "dis+1002_1_ep=RST:gs=on:gsaa=full_model:gsem=on:nm=64:nwc=1:sd=7:ss=axioms:st=1.2:sos=on:aer=off:afp=40000:afq=1.2:anc=none:updr=off:uhcvi=on_60"},
    {"ltb Mzr", 1,
     "ott-11_8:1_bsr=unit_only:lcm=predicate:nwc=1:sd=2:ss=axioms:st=1.2:sos=all:av=off:sp=reverse_arity_60"},
    {"ltb Mzr", 2,
     "ott+1010_3:1_bs=unit_only:bsr=unit_only:br=off:ccuc=first:cond=fast:fde=unused:gs=on:gsem=on:nwc=1:sd=2:ss=axioms:sos=on:sac=on:aac=none:acc=on:aer=off:afp=1000:afq=2.0:anc=all_dependent:sp=reverse_arity:urr=on:updr=off_60"},
    {"ltb Mzr", 3,
     "ins+11_3_cond=fast:igbrr=0.7:igpr=on:igrr=1/32:igrp=700:igrpq=1.5:igs=1003:igwr=on:nwc=1:sd=1:ss=axioms:st=3.0:sos=all:av=off:sp=occurrence:uhcvi=on_60"},
    {"ltb Mzr", 63,
     "dis+11_5_60"},
};

// Keeps the texts unparsed, as the places are found by comparing whole strings.
std::vector<std::string> tableTexts(const Schedule& s)
{
  std::vector<std::string> out;
  for (const vstring& x : s) {
    out.push_back(x.c_str());
  }
  return out;
}

// Every table by the name GIVEN uses: the CASC groups without the final entry.
std::map<std::string, std::vector<std::string>> namedTables()
{
  std::map<std::string, std::vector<std::string>> out;
  CascTables t = cascTables();
  // Stops at 40 because leaf 41 has an empty main schedule and so has no place to check.
  for (unsigned leaf = 1; leaf <= 40; leaf++) {
    for (const Entry& e : t.main[leaf]) {
      out["casc leaf " + std::to_string(leaf)].push_back(e.text);
    }
  }
  for (size_t k = 0; k < t.groups.size(); k++) {
    for (const Entry& e : t.groups[k]) {
      // These names begin with "casc group", while the figures of the audit say "casc fallback
      // group"; GIVEN uses the form built here.
      out[std::string("casc group ") + CASC_GROUPS[k].name].push_back(e.text);
    }
  }
  for (unsigned k = 0; k < 7; k++) {
    Schedule m;
    Schedule fb;
    Schedules::getCascSat2019Schedule(SAT_LEAVES[k].category, SAT_LEAVES[k].atoms, m, fb);
    out["casc_sat leaf " + std::to_string(k + 1)] = tableTexts(m);
    // Assigned again for each leaf, so the table holds one fallback and not seven in a row, and
    // the places in it count from its own beginning.
    out["casc_sat fallback"] = tableTexts(fb);
  }
  for (const Row& r : SMT_ROWS) {
    Schedule m;
    Schedule fb;
    Schedules::getSmtcomp2018Schedule(Parse::SMTLIB2::getLogicFromString(r.logic), m, fb);
    out[std::string("smtcomp ") + r.logic] = tableTexts(m);
    out["smtcomp fallback"] = tableTexts(fb);
  }
  for (const LtbList& l : LTB_LISTS) {
    Schedule s;
    l.fill(s);
    out[std::string("ltb ") + l.name] = tableTexts(s);
  }
  return out;
}

// A given entry's place in its table: where it stands, "absent" when
// nowhere.
std::string placeOf(const std::vector<std::string>& table, const Given& g)
{
  // Finds the first occurrence. If an entry were to stand twice, the earlier place is the one
  // reported.
  auto it = std::find(table.begin(), table.end(), g.text);
  if (it == table.end()) {
    return "absent";
  }
  // Answers with the word that wantedPlace gives for this case, so the figure passes wherever the
  // entry is found and fails only on "absent".
  if (g.place == ANYWHERE) {
    return "anywhere";
  }
  size_t at = static_cast<size_t>(it - table.begin()) + 1;
  // An entry given as last but standing elsewhere yields its number, so the failure tells where it
  // went. An entry given by number keeps its number even when it is the last, as place 312 of the
  // fallback does.
  return g.place == LAST && at == table.size() ? "last" : std::to_string(at);
}

std::string wantedPlace(const Given& g)
{
  // Must use the same words as placeOf, because the two results are compared as text.
  return g.place == ANYWHERE ? "anywhere" : g.place == LAST ? "last" : std::to_string(g.place);
}

TEST(ScheduleFigures, GivenEntriesStandWhereTheyAreGiven)
{
  std::map<std::string, std::vector<std::string>> tables = namedTables();
  Audit audit;
  for (const Given& g : GIVEN) {
    // The subscript below would create an empty table for an unknown name and report the entry as
    // absent. Stopping here with the name printed tells a misspelt table from a lost entry.
    ASSERT_TRUE(tables.count(g.table)) << g.table;
    audit.figure(std::string(g.table) + ": place of " + g.text, wantedPlace(g), placeOf(tables[g.table], g));
  }
  audit.check();
}

TEST(ScheduleFigures, EveryTableKeepsItsFigures)
{
  // Lives through all four audits, so the schedule functions run with its options in the
  // environment. It is shared by reference, and its destructor puts the former options back at the
  // end of the test.
  Catalogue catalogue;
  Audit audit;
  auditCasc(audit, catalogue);
  auditCascSat(audit, catalogue);
  auditSmtcomp(audit, catalogue);
  auditLtb(audit);
  // The comparison comes after the last audit, so a drift in one family of schedules does not hide
  // those in the others.
  audit.check();
}

} // namespace
