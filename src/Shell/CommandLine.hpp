/*
 * CommandLine: reads the program's arguments into an options object. An
 * argument that begins with "-" names an option (long after "--", short
 * after "-") and the next argument is its value, whatever it looks like; a
 * single other argument is the problem file. "--version", "--help" and a
 * last "-h" are answered at once and end the process with status 0.
 */
#ifndef SHELL_COMMANDLINE_HPP
#define SHELL_COMMANDLINE_HPP

namespace Shell {

class Options;

class CommandLine {
public:
  CommandLine(int argc, char** argv) : _next(argv + 1), _end(argv + argc) {}

  // Sets the options in argument order, so a later occurrence wins; then
  // applies the forced options, runs the global option checks and prints
  // the encoded strategy when encode is on. Errors are user errors.
  void interpret(Options& options);

  // "Zelmarn <release> (commit <id> on <date time zone>)"
  static const char* versionBanner();

private:
  char** _next; // the next argument to read; the arguments belong to the process
  char** _end;
};

} // namespace Shell

#endif
