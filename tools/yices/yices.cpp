// A stand-in for the SMT solver yices, built beside zelmarn: it reads the
// SMT-LIB 1 benchmarks that the interpolant minimiser writes (benchmark,
// :extrafuns of sort Real, :extrapreds, one :formula over and, or, not,
// implies, =, ite, +, <, true, false, decimal reals), translates them to
// SMT-LIB 2 and has z3 decide them. It answers "sat", "unsat" or
// "unknown" on a line of its own and, after "sat", one "(= name value)"
// line per declared constant. Anything it cannot read, a missing or
// failing z3 and output it cannot parse give "unknown", a message on
// standard error and a non-zero exit.
//
// usage: yices -smt -e [--timeout=N]   (benchmark on standard input)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One node of an S-expression, either a word or a list. Reader below never makes a word with an
// empty atom, so an empty atom is a dependable sign of a list, even of the empty list ().
struct Sexp {
  std::string atom; // empty for a list
  std::vector<Sexp> items;
  bool isList() const { return atom.empty(); }
};

// Thrown by Reader, translate and readBenchmark; main catches it and turns what into the reason
// given with "unknown".
struct ReadError {
  std::string what;
};

// Recursive descent reader used for both the benchmark and z3's answer. It keeps a reference to
// the text, so the string must outlive the reader and stay unchanged while it is read. Each read()
// takes one expression and leaves _at just behind it, so repeated calls walk through the text.
class Reader {
public:
  explicit Reader(const std::string& text) : _text(text) {}

  bool atEnd()
  {
    // Blanks and comments are passed over first, so a trailing newline still counts as the end.
    skip();
    return _at >= _text.size();
  }
  Sexp read()
  {
    skip();
    if (_at >= _text.size()) {
      throw ReadError{"unexpected end of input"};
    }
    if (_text[_at] == ')') {
      throw ReadError{"unexpected ')'"};
    }
    if (_text[_at] == '(') {
      _at++;
      Sexp list;
      for (;;) {
        skip();
        if (_at >= _text.size()) {
          throw ReadError{"unclosed '('"};
        }
        if (_text[_at] == ')') {
          _at++;
          return list;
        }
        // Each nested list is read by a recursive call: (a (b c)) becomes a list of the word a and
        // a list of b and c.
        list.items.push_back(read());
      }
    }
    // skip() and the tests above rule out a blank, a parenthesis, a ';' and the end here, so the
    // word gets at least one character and cannot be mistaken for a list.
    size_t start = _at;
    while (_at < _text.size() && !std::isspace(static_cast<unsigned char>(_text[_at])) && _text[_at] != '(' &&
           _text[_at] != ')' && _text[_at] != ';') {
      _at++;
    }
    Sexp a;
    a.atom = _text.substr(start, _at - start);
    return a;
  }

private:
  void skip()
  {
    while (_at < _text.size()) {
      if (std::isspace(static_cast<unsigned char>(_text[_at]))) {
        _at++;
      } else if (_text[_at] == ';') {
        while (_at < _text.size() && _text[_at] != '\n') {
          _at++;
        }
      } else {
        return;
      }
    }
  }
  const std::string& _text;
  size_t _at = 0;
};

// Accepted names go into the SMT-LIB 2 script unquoted, hence the narrow character set: x.1 and _a
// pass, 1x and a-b do not.
bool isName(const std::string& s)
{
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) {
    return false;
  }
  for (char c : s) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) {
      return false;
    }
  }
  return true;
}

bool isDecimal(const std::string& s)
{
  // Digits are required on both sides of the point: 1.5 passes, while 3, .5 and 3. are refused. In
  // 1.2.3 the first point is found and the second then fails the digit test.
  size_t dot = s.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) {
    return false;
  }
  for (size_t i = 0; i < s.size(); i++) {
    if (i != dot && !std::isdigit(static_cast<unsigned char>(s[i]))) {
      return false;
    }
  }
  return true;
}

struct Benchmark {
  std::vector<std::string> reals;
  std::vector<std::string> preds;
  std::string formula; // as SMT-LIB 2
};

// Rebuilds the term as text, recursing into the arguments. Names are not checked against the
// declarations; an undeclared one is left for z3 to reject.
std::string translate(const Sexp& e)
{
  if (!e.isList()) {
    if (e.atom == "true" || e.atom == "false" || isDecimal(e.atom) || isName(e.atom)) {
      return e.atom;
    }
    throw ReadError{"cannot read the term " + e.atom};
  }
  // Guards the use of items[0] as the operator below; () and ((f) x) both end here.
  if (e.items.empty() || e.items[0].isList()) {
    throw ReadError{"an application needs an operator"};
  }
  const std::string& op = e.items[0].atom;
  // Arity limits count the arguments without the operator. Of these operators only implies changes
  // its spelling: (implies p q) becomes (=> p q).
  struct Arity {
    const char* name;
    const char* smt2;
    size_t least;
    size_t most;
  } const ops[] = {
      {"and", "and", 1, 1000000}, {"or", "or", 1, 1000000}, {"not", "not", 1, 1}, {"implies", "=>", 2, 2},
      {"=", "=", 2, 2},           {"ite", "ite", 3, 3},     {"+", "+", 2, 1000000}, {"<", "<", 2, 2},
  };
  for (const Arity& a : ops) {
    size_t n = e.items.size() - 1;
    if (op == a.name) {
      if (n < a.least || n > a.most) {
        throw ReadError{"wrong number of arguments of " + op};
      }
      std::string out = std::string("(") + a.smt2;
      for (size_t i = 1; i < e.items.size(); i++) {
        out += " " + translate(e.items[i]);
      }
      return out + ")";
    }
  }
  throw ReadError{"unknown operator " + op};
}

Benchmark readBenchmark(const std::string& text)
{
  Reader reader(text);
  Sexp top = reader.read();
  if (!reader.atEnd()) {
    throw ReadError{"text after the benchmark"};
  }
  if (!top.isList() || top.items.size() < 2 || top.items[0].atom != "benchmark" || top.items[1].isList()) {
    throw ReadError{"no benchmark"};
  }
  Benchmark b;
  bool haveFormula = false;
  // Items 0 and 1 are the word benchmark and its name; from item 2 on, attributes come as pairs of
  // key and value.
  for (size_t i = 2; i < top.items.size(); i++) {
    const Sexp& key = top.items[i];
    if (key.isList() || i + 1 >= top.items.size()) {
      throw ReadError{"an attribute without a value"};
    }
    // Steps onto the value, and the loop's own increment then moves to the next key: with a key at
    // 2 the value is at 3 and the next key at 4.
    const Sexp& value = top.items[++i];
    if (key.atom == ":extrafuns") {
      for (const Sexp& d : value.items) {
        // A list in the place of the name has an empty atom, which isName refuses, so no separate
        // test is needed.
        if (!d.isList() || d.items.size() != 2 || !isName(d.items[0].atom) || d.items[1].atom != "Real") {
          throw ReadError{"only constants of sort Real can be declared"};
        }
        b.reals.push_back(d.items[0].atom);
      }
    } else if (key.atom == ":extrapreds") {
      for (const Sexp& d : value.items) {
        if (!d.isList() || d.items.size() != 1 || !isName(d.items[0].atom)) {
          throw ReadError{"only propositional constants can be declared"};
        }
        b.preds.push_back(d.items[0].atom);
      }
    } else if (key.atom == ":formula") {
      if (haveFormula) {
        throw ReadError{"a second formula"};
      }
      // the minimiser writes its conjunction parenthesised once more
      const Sexp* f = &value;
      // Only a list whose single item is itself a list is unwrapped: ((and p q)) becomes (and p
      // q), where the loop stops because the first item is a word. The pointer stays within top,
      // so nothing is copied.
      while (f->isList() && f->items.size() == 1 && f->items[0].isList()) {
        f = &f->items[0];
      }
      b.formula = translate(*f);
      haveFormula = true;
    } else {
      throw ReadError{"unknown attribute " + key.atom};
    }
  }
  if (!haveFormula) {
    throw ReadError{"no formula"};
  }
  return b;
}

// z3 on the text, by an argument vector; its standard output, or false when
// it could not be run, failed or overran the time.
bool runZ3(const std::string& input, unsigned timeout, std::string& output)
{
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    return false;
  }
  // A timeout of 0 stands for no limit given and is replaced by 100000 seconds.
  std::string limit = "-T:" + std::to_string(timeout ? timeout : 100000);
  pid_t pid = fork();
  if (pid < 0) {
    return false;
  }
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    // The child must drop its copy of the write end, or z3 would hold its own input open and never
    // see it end.
    close(toChild[1]);
    close(fromChild[0]);
    const char* argv[] = {"z3", "-smt2", "-in", limit.c_str(), nullptr};
    execvp("z3", const_cast<char* const*>(argv));
    // Reached only when execvp fails. _exit leaves the stream buffers copied from the parent
    // unflushed, and the parent recognises 127 below.
    _exit(127);
  }
  close(toChild[0]);
  // While the parent held this write end, reading z3's output could not reach end of file.
  close(fromChild[1]);
  // If z3 exits early, write then fails with an error instead of the signal ending this process.
  signal(SIGPIPE, SIG_IGN);
  size_t done = 0;
  // A write may take only part of the data, so done tracks how much has gone out.
  while (done < input.size()) {
    ssize_t n = write(toChild[1], input.data() + done, input.size() - done);
    if (n <= 0) {
      break;
    }
    done += static_cast<size_t>(n);
  }
  close(toChild[1]);
  // a little beyond z3's own limit
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout ? timeout + 2 : 100002);
  char buffer[4096];
  bool overran = false;
  for (;;) {
    // The remaining time is worked out anew on each round, so interruptions and output arriving in
    // pieces do not extend the deadline. With a timeout of 5, z3 gets -T:5 and this loop ends 7
    // seconds after the input was written.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      overran = true;
      break;
    }
    pollfd p{fromChild[0], POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      // Zero from poll means the time ran out; a negative result is an error and does not count as
      // overrunning.
      overran = ready == 0;
      break;
    }
    ssize_t n = read(fromChild[0], buffer, sizeof(buffer));
    if (n <= 0) {
      break;
    }
    output.append(buffer, static_cast<size_t>(n));
  }
  close(fromChild[0]);
  if (overran) {
    // The kill has to come before waitpid, which would otherwise block for as long as z3 kept
    // running.
    kill(pid, SIGKILL);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (overran) {
    std::cerr << "yices: z3 did not answer in time\n";
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    std::cerr << "yices: z3 could not be run\n";
    return false;
  }
  return true;
}

// The reason goes to standard error, so standard output carries just the answer. The result is
// meant to be returned from main as the exit status.
int unknown(const std::string& why)
{
  std::cerr << "yices: " << why << "\n";
  std::cout << "unknown" << std::endl;
  return 1;
}

} // namespace

int main(int argc, char** argv)
{
  bool smt = false;
  bool e = false;
  unsigned timeout = 0;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "-smt") {
      smt = true;
    } else if (a == "-e") {
      e = true;
    } else if (a.rfind("--timeout=", 0) == 0 && a.size() > 10 &&
               a.find_first_not_of("0123456789", 10) == std::string::npos) {
      // The prefix --timeout= is 10 characters long, so the digits start at index 10.
      timeout = static_cast<unsigned>(std::strtoul(a.c_str() + 10, nullptr, 10));
    } else {
      return unknown("unknown argument " + a);
    }
  }
  if (!smt || !e) {
    return unknown("only -smt -e [--timeout=N] is understood");
  }
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  Benchmark b;
  try {
    b = readBenchmark(text);
  } catch (const ReadError& err) {
    return unknown("cannot read the benchmark: " + err.what);
  }
  std::string script = "(set-logic QF_LRA)\n";
  // Holds the declared names in the order they are asked for, reals before predicates; its size is
  // later compared with the number of values z3 returns.
  std::vector<std::string> names;
  for (const std::string& r : b.reals) {
    script += "(declare-fun " + r + " () Real)\n";
    names.push_back(r);
  }
  for (const std::string& p : b.preds) {
    script += "(declare-fun " + p + " () Bool)\n";
    names.push_back(p);
  }
  script += "(assert " + b.formula + ")\n(check-sat)\n";
  // get-value needs at least one term, so it is left out when nothing is declared.
  if (!names.empty()) {
    script += "(get-value (";
    for (const std::string& n : names) {
      script += " " + n;
    }
    script += "))\n";
  }
  std::string out;
  if (!runZ3(script, timeout, out)) {
    return unknown("no answer from z3");
  }
  Reader reader(out);
  try {
    // Only the first expression decides the answer. After unsat, z3 also reports an error for
    // get-value, but that text is never read.
    Sexp answer = reader.read();
    // z3 reports errors as a list, (error ...), whereas a verdict is a single word.
    if (answer.isList()) {
      return unknown("z3 answered " + out.substr(0, 200));
    }
    if (answer.atom == "unsat" || answer.atom == "unknown" || answer.atom == "timeout") {
      std::cout << (answer.atom == "unsat" ? "unsat" : "unknown") << std::endl;
      return answer.atom == "unsat" ? 0 : 1;
    }
    if (answer.atom != "sat") {
      return unknown("z3 answered " + out.substr(0, 200));
    }
    // The model is collected before anything is printed, so a malformed value halfway through
    // yields "unknown" alone and not a "sat" followed by part of a model.
    std::ostringstream model;
    if (!names.empty()) {
      Sexp values = reader.read();
      if (!values.isList() || values.items.size() != names.size()) {
        return unknown("cannot read z3's values");
      }
      for (const Sexp& v : values.items) {
        if (!v.isList() || v.items.size() != 2 || v.items[0].isList()) {
          return unknown("cannot read z3's values");
        }
        std::string value = v.items[1].isList() ? "" : v.items[1].atom;
        if (v.items[1].isList()) {
          // (- 2.0) or (/ 1.0 3.0): written back as one word
          std::function<std::string(const Sexp&)> flat = [&](const Sexp& s) -> std::string {
            if (!s.isList()) {
              return s.atom;
            }
            std::string r = "(";
            for (size_t i = 0; i < s.items.size(); i++) {
              r += (i ? " " : "") + flat(s.items[i]);
            }
            return r + ")";
          };
          value = flat(v.items[1]);
        }
        model << "(= " << v.items[0].atom << " " << value << ")\n";
      }
    }
    std::cout << "sat\n" << model.str() << std::flush;
    return 0;
  } catch (const ReadError& err) {
    return unknown("cannot read z3's answer: " + err.what);
  }
}
