// Checks one file's dialog calls: each call the reader finds, read or
// refused, with the faults the rules find in it. The project (check_command.h)
// drops what a declaration elsewhere in the tree makes right.
#pragma once

#include "code_style.h"
#include "source_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tasvorin::checking {

struct Finding
{
    std::string rule;
    std::string message;
    Position begin;
    Position end; // just after the last character
    // Folded; the finding goes when a checked file declares this name.
    std::u16string unlessDeclared;
};

// Whether a name the checked files declare makes the finding right.
template <typename Names> bool MadeRight(const Finding &finding, const Names &declared)
{
    return !finding.unlessDeclared.empty() && declared.count(finding.unlessDeclared) > 0;
}

struct CallReport
{
    Position begin;
    Position end;
    std::string function; // as written
    bool read = false;
    std::string reason; // why not, when not read
    Position reasonAt;
    std::vector<Finding> findings; // in file order
    // Folded, when the call names the language's function alone: a
    // project's own procedure of that name is called instead.
    std::u16string bareName;
};

struct FileReport
{
    std::vector<CallReport> calls;
    std::vector<std::u16string> publicProcedures; // folded, named like a built-in
    std::vector<std::u16string> declared;         // folded, as DeclaredPart gives them
};

// Which calls are reported besides those with findings.
struct Keep
{
    bool all = true;
    bool unread = true;
};

// text as BlankNonCode left it.
FileReport CheckText(std::u16string_view text, Dialect dialect, Keep keep = {});

} // namespace tasvorin::checking
