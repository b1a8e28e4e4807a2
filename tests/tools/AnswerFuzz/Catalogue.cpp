/*
 * Runs the zelmarn binary once and turns its option listing into the lists that configuration
 * draws pick from. The output is read whole, then parsed line by line: an option's name opens it,
 * the lines below fill in its default and values, and the next name or section heading closes it.
 * If the process cannot be started or prints nothing, the catalogue is empty.
 */
#include "Catalogue.hpp"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace AnswerFuzz {

Catalogue readCatalogue(const std::string& zelmarn)
{
  Catalogue c;
  FILE* in = popen(("'" + zelmarn + "' --show_options on 2>/dev/null").c_str(), "r");
  if (!in) {
    return c;
  }
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    text.append(buffer, n);
  }
  pclose(in);
  std::string section, name, fallback;
  std::vector<std::string> values;
  auto finish = [&] {
    if (name.empty()) {
      return;
    }
    if (values.empty() && (fallback == "on" || fallback == "off")) {
      values = {"on", "off"};
    } else if (values.empty() && !fallback.empty() &&
               fallback.find_first_not_of("0123456789") == std::string::npos) {
      bool limit = name.size() > 6 && name.compare(name.size() - 6, 6, "_limit") == 0;
      for (const char* v : {"0", "1", "2", "3", "4"}) {
        if (!(limit && v[0] == '0')) {
          values.push_back(v);
        }
      }
      // A default of 10 gives 0, 1, 2, 3, 4, 10; a default of 3 adds nothing.
      if (std::find(values.begin(), values.end(), fallback) == values.end()) {
        values.push_back(fallback);
      }
    }
    if (!values.empty() && name.rfind("fmb_", 0) == 0) {
      c.builder.push_back({name, values, fallback});
    } else if (!values.empty() && section == "Preprocessing" && name.rfind("sine_", 0) != 0) {
      c.preprocessing.push_back({name, values, fallback});
    }
    name.clear();
  };
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("--", 0) == 0) {
      finish();
      // Without a space the count wraps to a huge value, so substr takes the rest of the line.
      name = line.substr(2, line.find(' ') - 2);
      fallback.clear();
      values.clear();
    } else if (line.rfind("\tdefault: ", 0) == 0) {
      fallback = line.substr(10);
    } else if (line.rfind("\tvalues: ", 0) == 0) {
      std::istringstream listed(line.substr(9));
      for (std::string v; std::getline(listed, v, ',');) {
        values.push_back(v);
      }
    } else if (line.rfind("**", 0) == 0 && line.find_first_not_of("* ") != std::string::npos) {
      // Must precede the change of section, or the previous section's last option would be filed
      // under the new one.
      finish();
      size_t a = line.find_first_not_of("* "), b = line.find_last_not_of("* ");
      section = line.substr(a, b - a + 1);
    }
  }
  // No later line closes the last option.
  finish();
  return c;
}

} // namespace AnswerFuzz
