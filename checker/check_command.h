// tasvorin --check: walks the paths given, checks every Visual Basic file
// among them in parallel and prints the findings in the order of the files.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tasvorin::checking {

// arguments: what follows --check. The exit status: 0 nothing found, 1 a
// finding, 2 a path or an option that could not be used.
int RunCheck(const std::vector<std::string> &arguments, std::istream &in, std::ostream &out,
             std::ostream &err);

// Whether the command line asks for --check.
bool AsksForCheck(int argc, char *argv[]);

// RunCheck on the command line and the standard streams.
int RunCheckCommand(int argc, char *argv[]);

} // namespace tasvorin::checking
