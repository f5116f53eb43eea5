// `tasvorin --lsp`: the language server on standard input and output, with
// Qt Core alone, so that it runs where no display is.
#pragma once

namespace tasvorin::lsp {

// The program's exit status.
int RunOnStandardStreams(int argc, char *argv[]);

} // namespace tasvorin::lsp
