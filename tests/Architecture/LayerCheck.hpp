/*
 * LayerCheck: reads the layer rules of src/LAYERS and every `#include "..."`
 * of a source tree, and lists the includes that the rules do not allow.
 *
 * A file belongs to the layer whose path pattern matches it most closely (a
 * named file beats its folder), so a few headers can sit below the folder
 * that holds them. A layer may include its own files and those of every
 * layer it reaches through its `uses` lines; anything else must be on the
 * allow-list, each entry with its reason. Taking a .hpp and its .cpp as one
 * module, the includes also give the pairs of modules that need each other.
 */
#ifndef TESTS_ARCHITECTURE_LAYERCHECK_HPP
#define TESTS_ARCHITECTURE_LAYERCHECK_HPP

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Architecture {

// "Kernel/Term.cpp" and "Kernel/Term.hpp" are the module "Kernel/Term".
inline std::string moduleOf(const std::string& path)
{
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(0, dot);
}

struct Layer {
  std::string name;
  // "Kernel/" is a folder, "Global.cpp" one file, "Shell/Lexer" a module
  // (its .hpp and .cpp)
  std::vector<std::string> patterns;
  std::vector<std::string> uses;     // layers directly below, as written
};

struct Allowance {
  std::string from; // file under src/
  std::string to;   // included file under src/
  std::string reason;
};

struct Include {
  std::string from;
  std::string to;
  int line;
};

struct Rules {
  std::vector<Layer> layers;
  std::vector<Allowance> allowed;
  std::vector<std::string> errors; // malformed lines, unknown layer names

  // The layer of a file under src/, or "" when no pattern matches it.
  std::string layerOf(const std::string& path) const
  {
    std::string best;
    size_t bestLength = 0;
    for (const Layer& l : layers) {
      for (const std::string& p : l.patterns) {
        bool folder = !p.empty() && p.back() == '/';
        bool match = folder ? path.compare(0, p.size(), p) == 0 : path == p || moduleOf(path) == p;
        // a named file or module is closer than any folder
        size_t length = folder ? p.size() : std::string::npos;
        if (match && (best.empty() || length > bestLength)) {
          best = l.name;
          bestLength = length;
        }
      }
    }
    return best;
  }

  // Whether from reaches to through uses lines (every layer reaches itself).
  bool reaches(const std::string& from, const std::string& to) const
  {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
      std::string l = todo.back();
      todo.pop_back();
      if (l == to) {
        return true;
      }
      if (!seen.insert(l).second) {
        continue;
      }
      if (const Layer* layer = find(l)) {
        todo.insert(todo.end(), layer->uses.begin(), layer->uses.end());
      }
    }
    return false;
  }

  const Layer* find(const std::string& name) const
  {
    for (const Layer& l : layers) {
      if (l.name == name) {
        return &l;
      }
    }
    return nullptr;
  }
};

inline std::string trim(const std::string& s)
{
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

inline std::vector<std::string> words(const std::string& s)
{
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) {
    out.push_back(w);
  }
  return out;
}

// Lines of the rules file:
//   layer NAME = PATTERN... [; uses LAYER...]
//   allow FROM -> TO : REASON
// '#' starts a comment line; blank lines are skipped.
inline Rules parseRules(std::istream& in)
{
  Rules r;
  std::string line;
  for (int n = 1; std::getline(in, line); n++) {
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') {
      continue;
    }
    std::string where = "line " + std::to_string(n) + ": ";
    if (t.rfind("layer ", 0) == 0) {
      size_t eq = t.find('=');
      if (eq == std::string::npos) {
        r.errors.push_back(where + "layer without '='");
        continue;
      }
      Layer l;
      l.name = trim(t.substr(6, eq - 6));
      std::string rest = t.substr(eq + 1);
      size_t semi = rest.find(';');
      l.patterns = words(rest.substr(0, semi));
      if (semi != std::string::npos) {
        std::vector<std::string> u = words(rest.substr(semi + 1));
        if (u.empty() || u[0] != "uses") {
          r.errors.push_back(where + "expected 'uses' after ';'");
          continue;
        }
        l.uses.assign(u.begin() + 1, u.end());
      }
      if (l.name.empty() || l.patterns.empty()) {
        r.errors.push_back(where + "layer needs a name and a path");
        continue;
      }
      r.layers.push_back(l);
    } else if (t.rfind("allow ", 0) == 0) {
      size_t arrow = t.find("->");
      size_t colon = t.find(':', arrow == std::string::npos ? 0 : arrow);
      if (arrow == std::string::npos || colon == std::string::npos || trim(t.substr(colon + 1)).empty()) {
        r.errors.push_back(where + "allow needs 'FROM -> TO : reason'");
        continue;
      }
      r.allowed.push_back({trim(t.substr(6, arrow - 6)), trim(t.substr(arrow + 2, colon - arrow - 2)),
                           trim(t.substr(colon + 1))});
    } else {
      r.errors.push_back(where + "neither a layer nor an allow line");
    }
  }
  for (const Layer& l : r.layers) {
    for (const std::string& u : l.uses) {
      if (!r.find(u)) {
        r.errors.push_back("layer " + l.name + " uses unknown layer " + u);
      }
    }
  }
  return r;
}

// Every quoted include of the .hpp and .cpp files below root, with paths
// relative to root, in path order.
inline std::vector<Include> scanIncludes(const std::filesystem::path& root)
{
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".hpp" || ext == ".cpp" || ext == ".h")) {
      files.push_back(e.path());
    }
  }
  std::sort(files.begin(), files.end());
  static const std::regex directive(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> out;
  for (const fs::path& f : files) {
    std::ifstream in(f);
    std::string line;
    std::smatch m;
    for (int n = 1; std::getline(in, line); n++) {
      if (std::regex_search(line, m, directive)) {
        out.push_back({f.lexically_relative(root).generic_string(), m[1].str(), n});
      }
    }
  }
  return out;
}

struct Report {
  std::vector<Include> violations;        // neither allowed by the layers nor listed
  std::vector<Allowance> unusedAllowances; // listed edges the tree no longer has
  std::vector<Include> allowedEdges;      // upward edges the allow-list lets through
  std::vector<std::string> unplaced;      // files no layer pattern matches
};

inline Report check(const Rules& rules, const std::vector<Include>& includes)
{
  Report r;
  std::set<std::string> unplaced;
  std::set<size_t> used;
  for (const Include& inc : includes) {
    std::string from = rules.layerOf(inc.from);
    std::string to = rules.layerOf(inc.to);
    if (from.empty()) {
      unplaced.insert(inc.from);
      continue;
    }
    if (to.empty()) {
      unplaced.insert(inc.to);
      continue;
    }
    if (rules.reaches(from, to)) {
      continue;
    }
    bool listed = false;
    for (size_t i = 0; i < rules.allowed.size(); i++) {
      if (rules.allowed[i].from == inc.from && rules.allowed[i].to == inc.to) {
        listed = true;
        used.insert(i);
      }
    }
    (listed ? r.allowedEdges : r.violations).push_back(inc);
  }
  for (size_t i = 0; i < rules.allowed.size(); i++) {
    if (!used.count(i)) {
      r.unusedAllowances.push_back(rules.allowed[i]);
    }
  }
  r.unplaced.assign(unplaced.begin(), unplaced.end());
  return r;
}

// The pairs of modules that include each other (a before b, sorted): the
// shortest include cycles, each a candidate for a cut.
inline std::vector<std::pair<std::string, std::string>> mutualModules(const std::vector<Include>& includes)
{
  std::set<std::pair<std::string, std::string>> edges;
  for (const Include& inc : includes) {
    std::string a = moduleOf(inc.from);
    std::string b = moduleOf(inc.to);
    if (a != b) {
      edges.insert({a, b});
    }
  }
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [a, b] : edges) {
    if (a < b && edges.count({b, a})) {
      out.push_back({a, b});
    }
  }
  return out;
}

} // namespace Architecture

#endif
