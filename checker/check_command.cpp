/*
 * Turns command-line arguments into a list of jobs, checks their text on several threads and
 * prints the results as text or JSON lines. RunCheckCommand wraps the C streams and calls
 * RunCheck, which hands over to a Run; its Execute parses, gathers, checks, settles and prints, in
 * that order. Jobs and outcomes share an index, so workers fill separate slots without a lock and
 * the output keeps the order of the jobs. Settling waits for all checks, since a declaration in
 * one file can remove findings in another. A failure is noted and the remaining work goes on.
 */
#include "check_command.h"

#include "check_file.h"
#include "constant_names.h"
#include "fault_text.h"
#include "source_text.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace tasvorin::checking {
namespace {

namespace fs = std::filesystem;

// What a file's extension decides. The extension is stored in lower case with its dot, the form
// KindOf compares.
struct Kind
{
    std::string_view extension;
    Dialect dialect;
    std::string_view dialectName;
    Wrapping wrapping;
};

constexpr Kind kKinds[] = {
    {".bas", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".cls", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".frm", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".ctl", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".dob", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".pag", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".dsr", Dialect::Vb6, "vb6", Wrapping::FormHeader},
    {".vbs", Dialect::VBScript, "vbscript", Wrapping::None},
    {".wsf", Dialect::VBScript, "vbscript", Wrapping::ScriptBlocks},
    {".hta", Dialect::VBScript, "vbscript", Wrapping::ScriptBlocks},
    {".vb", Dialect::VbNet, "vbnet", Wrapping::None},
};

// --dialect's names; VBA is VB6's dialect with its own name in the output.
constexpr struct
{
    std::string_view name;
    Dialect dialect;
    Wrapping wrapping; // of standard input
} kDialects[] = {
    {"vb6", Dialect::Vb6, Wrapping::FormHeader},
    {"vba", Dialect::Vb6, Wrapping::FormHeader},
    {"vbscript", Dialect::VBScript, Wrapping::None},
    {"vbnet", Dialect::VbNet, Wrapping::None},
};

constexpr std::string_view kUsage =
    "Usage: tasvorin --check [--format=text|json] [--dialect=vb6|vba|vbscript|vbnet] [--notes] "
    "PATH... | -\n"
    "Checks the MsgBox, InputBox, Popup, MessageBox.Show and Application.InputBox calls of "
    "Visual Basic files;\ndirectories are walked, - reads standard input. Exit status: 0 nothing "
    "found, 1 findings, 2 a path or an option could not be used.\n";

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through unchanged.
std::string Lower(std::string text)
{
    for (char &c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

// Returns a pointer into the static table, or nullptr for an unknown extension. "Main.FRM" is
// found as ".frm".
const Kind *KindOf(const fs::path &path)
{
    const std::string extension = Lower(path.extension().string());
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const Kind &k) { return k.extension == extension; });
    return found == std::end(kKinds) ? nullptr : found;
}

struct Options
{
    bool json = false;
    bool notes = false;
    // Empty unless --dialect was given; when it is given twice, the last known name holds.
    std::optional<std::size_t> dialect; // in kDialects
    std::vector<std::string> paths;
};

struct Job
{
    std::string shown; // as the path was given, or joined onto it
    fs::path path;
    bool standardInput = false;
    Dialect dialect = Dialect::Vb6;
    // Views a literal from the static tables or from Gather, so it stays valid however jobs are
    // copied or moved.
    std::string_view dialectName;
    Wrapping wrapping = Wrapping::None;
    std::size_t tree = 0; // the path given it was found under
};

// When error is not empty, the report is left at its default and adds nothing to the later steps.
struct Outcome
{
    FileReport report;
    std::string error;
};

// Serves one command: the jobs and the failure flag pile up and are not reset. The three streams
// are held by reference and must outlive it.
class Run
{
public:
    Run(std::istream &in, std::ostream &out, std::ostream &err) : m_in(in), m_out(out), m_err(err)
    {
    }

    int Execute(const std::vector<std::string> &arguments)
    {
        const Options options = Parse(arguments);
        // Set before any worker starts and not changed afterwards, which lets CheckOne read both
        // flags from several threads.
        m_keepAll = options.json;
        m_keepUnread = options.notes;
        if (m_help) {
            m_out << kUsage;
            return 0;
        }
        // There is no early return: with no jobs the steps below do nothing, and the failure makes
        // the status 2.
        if (options.paths.empty())
            Fail("no path given; " + std::string(kUsage));
        for (std::size_t tree = 0; tree < options.paths.size(); ++tree)
            Gather(options, options.paths[tree], tree);
        // Sized once, before the threads start, so no slot moves while a worker writes to it.
        std::vector<Outcome> outcomes(m_jobs.size());
        CheckAll(outcomes);
        bool found = false;
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            // Workers only store their errors. Printing them here, after the threads have ended,
            // keeps the messages whole and in job order.
            if (!outcomes[i].error.empty())
                Fail(outcomes[i].error);
        }
        Settle(outcomes);
        // Print stands left of the || so that it runs for every job, even after something has been
        // found.
        for (std::size_t i = 0; i < m_jobs.size(); ++i)
            found = Print(options, m_jobs[i], outcomes[i].report) || found;
        m_out.flush();
        // A failure outranks findings: one unreadable file and one warning give 2, not 1.
        return m_failed ? 2 : found ? 1 : 0;
    }

private:
    void Fail(const std::string &message)
    {
        m_err << "tasvorin: " << message << '\n';
        m_failed = true;
    }

    Options Parse(const std::vector<std::string> &arguments)
    {
        Options options;
        bool onlyPaths = false;
        for (const std::string &argument : arguments) {
            const std::string_view a = argument;
            // Only two dashes start an option, so "-" and "-x" are both taken as paths. After a
            // bare "--" even "--notes" is a path.
            if (onlyPaths || a == "-" || !a.starts_with("--")) {
                options.paths.push_back(argument);
            } else if (a == "--") {
                onlyPaths = true;
            } else if (a == "--check") {
            } else if (a == "--help") {
                m_help = true;
            } else if (a == "--notes") {
                options.notes = true;
            } else if (a == "--format=text" || a == "--format=json") {
                options.json = a == "--format=json";
            } else if (a.starts_with("--dialect=")) {
                const std::string_view name = a.substr(std::string_view("--dialect=").size());
                // The name is compared in lower case, so --dialect=VBA matches "vba" at index 1.
                const auto found =
                    std::find_if(std::begin(kDialects), std::end(kDialects),
                                 [&](const auto &d) { return d.name == Lower(std::string(name)); });
                if (found == std::end(kDialects))
                    Fail("unknown dialect '" + std::string(name) +
                         "'; use vb6, vba, vbscript or vbnet");
                else
                    options.dialect = std::size_t(found - std::begin(kDialects));
            } else {
                Fail("unknown option '" + argument + "'");
            }
        }
        return options;
    }

    void Add(const Options &options, std::string shown, fs::path path, const Kind *kind,
             std::size_t tree)
    {
        Job job;
        job.shown = std::move(shown);
        job.path = std::move(path);
        job.tree = tree;
        if (kind) {
            job.dialect = kind->dialect;
            job.dialectName = kind->dialectName;
            job.wrapping = kind->wrapping;
        }
        // The given dialect replaces the one the extension implies, but the wrapping still follows
        // the extension: page.hta with --dialect=vbnet is read as VB.NET inside script blocks.
        // Only an input without a known extension takes the dialect's wrapping.
        if (options.dialect) {
            job.dialect = kDialects[*options.dialect].dialect;
            job.dialectName = kDialects[*options.dialect].name;
            if (!kind)
                job.wrapping = kDialects[*options.dialect].wrapping;
        }
        m_jobs.push_back(std::move(job));
    }

    // A path named by the user must be usable, so anything else is reported. With --dialect, any
    // regular file is accepted here, whatever its extension.
    void Gather(const Options &options, const std::string &given, std::size_t tree)
    {
        if (given == "-") {
            Add(options, "<stdin>", {}, nullptr, tree);
            // back() is the job that Add has just appended.
            m_jobs.back().standardInput = true;
            // The dialect itself is already Vb6 by Job's default; only its name and the wrapping
            // are still unset.
            if (!options.dialect) {
                m_jobs.back().dialectName = "vb6";
                m_jobs.back().wrapping = Wrapping::FormHeader;
            }
            return;
        }
        const fs::path path(given);
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error) {
            Fail("cannot read " + given + ": " + error.message());
        } else if (fs::is_directory(status)) {
            Walk(options, given, path, tree);
        } else if (!fs::is_regular_file(status)) {
            Fail(given + " is neither a file nor a directory");
        } else if (!KindOf(path) && !options.dialect) {
            Fail("cannot tell the dialect of " + given + " from its name; give --dialect");
        } else {
            Add(options, given, path, KindOf(path), tree);
        }
    }

    // Symbolic links to directories are not followed, so no loop is walked.
    void Walk(const Options &options, const std::string &shown, const fs::path &directory,
              std::size_t tree)
    {
        std::error_code error;
        std::vector<fs::directory_entry> entries;
        for (fs::directory_iterator it(directory, error), end; !error && it != end;
             it.increment(error))
            entries.push_back(*it);
        // An error part way through drops the whole directory, including the entries already
        // listed, rather than checking an arbitrary part of it.
        if (error) {
            Fail("cannot read " + shown + ": " + error.message());
            return;
        }
        // Directory iteration has no defined order; sorting by name makes the output repeatable.
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            return a.path().filename() < b.path().filename();
        });
        // Both "src" and "src/" lead to names such as "src/a.bas", without a doubled slash.
        const std::string prefix =
            shown.empty() || shown.back() == '/' ? shown : shown + std::string(1, '/');
        for (const fs::directory_entry &entry : entries) {
            const std::string name = prefix + entry.path().filename().string();
            std::error_code statusError;
            // The link test looks at the entry itself, while status follows it. A link to a file
            // is therefore checked, and a link to a directory is passed over.
            const bool link = entry.is_symlink(statusError);
            const fs::file_status status = fs::status(entry.path(), statusError);
            if (fs::is_directory(status) && !link) {
                Walk(options, name, entry.path(), tree);
            } else if (fs::is_regular_file(status) && KindOf(entry.path())) {
                // Files with other extensions are skipped silently, even with --dialect, because a
                // directory may hold anything.
                Add(options, name, entry.path(), KindOf(entry.path()), tree);
            } else if (statusError && KindOf(entry.path())) {
                Fail("cannot read " + name + ": " + statusError.message());
            }
        }
    }

    // Returns the error message, or nullopt on success; the content goes into bytes.
    std::optional<std::string> Read(const Job &job, std::string &bytes) const
    {
        if (job.standardInput) {
            bytes.assign(std::istreambuf_iterator<char>(m_in), std::istreambuf_iterator<char>());
            return std::nullopt;
        }
        std::ifstream file(job.path, std::ios::binary);
        if (!file)
            return "cannot read " + job.shown + ": " + std::generic_category().message(errno);
        std::error_code error;
        const std::uintmax_t size = fs::file_size(job.path, error);
        bytes.resize(error ? 0 : std::size_t(size));
        file.read(bytes.data(), std::streamsize(bytes.size()));
        // If the file has become shorter since its size was asked, the buffer is cut to what was
        // really read. Such a short read sets the end and fail bits but not the bad bit, so it is
        // not taken for an error.
        bytes.resize(std::size_t(file.gcount()));
        if (file.bad())
            return "cannot read " + job.shown;
        return std::nullopt;
    }

    // Runs on several threads at once for different jobs, so it may change nothing in the Run.
    // Standard input is the exception that needs the calling thread, as its stream is shared.
    Outcome CheckOne(const Job &job) const
    {
        Outcome outcome;
        std::u16string text;
        {
            // The inner block frees the raw bytes before the check, so they and the decoded text
            // are not both held while it runs.
            std::string bytes;
            if (std::optional<std::string> error = Read(job, bytes)) {
                outcome.error = std::move(*error);
                return outcome;
            }
            text = Decoded(bytes);
        }
        BlankNonCode(text, job.wrapping);
        outcome.report = CheckText(text, job.dialect, Keep{m_keepAll, m_keepUnread});
        // Only what is printed is kept: a file of a million calls stays small.
        if (!m_keepAll)
            std::erase_if(outcome.report.calls, [&](const CallReport &c) {
                // A call goes when it has no findings, unless it could not be read and --notes
                // asks for it. JSON prints every call and skips this step.
                return c.findings.empty() && (c.read || !m_keepUnread);
            });
        return outcome;
    }

    // Standard input is read first, on this thread; the files on as many
    // threads as the machine has.
    void CheckAll(std::vector<Outcome> &outcomes) const
    {
        std::vector<std::size_t> files;
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            if (m_jobs[i].standardInput)
                outcomes[i] = CheckOne(m_jobs[i]);
            else
                files.push_back(i);
        }
        std::atomic<std::size_t> taken{0};
        const auto work = [&] {
            // The atomic increment hands out each index once, so no two threads write the same
            // outcome. A thread that finishes early simply takes the next file.
            for (std::size_t k; (k = taken++) < files.size();)
                outcomes[files[k]] = CheckOne(m_jobs[files[k]]);
        };
        // hardware_concurrency may return 0, hence the lower bound of one. Three files on eight
        // cores use three threads; with no files, no thread is started.
        const std::size_t count =
            std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), files.size());
        std::vector<std::thread> threads;
        // Starts at 1 because the calling thread does its share through work() below.
        for (std::size_t i = 1; i < count; ++i)
            threads.emplace_back(work);
        work();
        // The workers refer to local variables here, and Settle reads their results, so all must
        // have ended before this returns.
        for (std::thread &thread : threads)
            thread.join();
    }

    // What one file declares holds for every file of its tree.
    void Settle(std::vector<Outcome> &outcomes) const
    {
        // Names are collected from all jobs before anything is removed; in a single pass, an early
        // file would miss what a later one declares. Each given path is its own tree, so a name
        // declared under the first does not affect files under the second.
        std::vector<std::unordered_set<std::u16string>> procedures(TreeCount());
        std::vector<std::unordered_set<std::u16string>> declared(TreeCount());
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            const FileReport &report = outcomes[i].report;
            procedures[m_jobs[i].tree].insert(report.publicProcedures.begin(),
                                              report.publicProcedures.end());
            declared[m_jobs[i].tree].insert(report.declared.begin(), report.declared.end());
        }
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            std::vector<CallReport> &calls = outcomes[i].report.calls;
            const auto &hidden = procedures[m_jobs[i].tree];
            const auto &names = declared[m_jobs[i].tree];
            // A call whose bare name is a public procedure of the tree is dropped whole, so it
            // does not appear in the JSON either.
            std::erase_if(calls, [&](const CallReport &c) { return hidden.count(c.bareName) > 0; });
            // A call that loses its last finding stays in the list: JSON shows it with an empty
            // array, and text prints no warning for it.
            for (CallReport &call : calls)
                std::erase_if(call.findings, [&](const Finding &f) { return MadeRight(f, names); });
        }
    }

    // One more than the highest tree number in use: jobs in trees 0 and 2 give 3, and the set for
    // tree 1 stays empty.
    std::size_t TreeCount() const
    {
        std::size_t trees = 0;
        for (const Job &job : m_jobs)
            trees = std::max(trees, job.tree + 1);
        return trees;
    }

    // Returns whether the job has a finding. Notes about unread calls do not count, so they leave
    // the exit status alone.
    bool Print(const Options &options, const Job &job, const FileReport &report)
    {
        bool found = false;
        if (options.json) {
            for (const CallReport &call : report.calls) {
                found = found || !call.findings.empty();
                PrintJson(job, call);
            }
            return found;
        }
        struct Line
        {
            Position at;
            std::string text;
        };
        std::vector<Line> lines;
        const auto place = [&](const Position &p) {
            return job.shown + ':' + std::to_string(p.line) + ':' + std::to_string(p.column) + ": ";
        };
        for (const CallReport &call : report.calls) {
            for (const Finding &f : call.findings)
                lines.push_back(
                    {f.begin, place(f.begin) + "warning: " + f.message + " [" + f.rule + "]\n"});
            found = found || !call.findings.empty();
            if (options.notes && !call.read && call.findings.empty())
                lines.push_back({call.reasonAt, place(call.reasonAt) +
                                                    "note: cannot read this call: " + call.reason +
                                                    " [unreadable]\n"});
        }
        // The stable sort leaves messages at the same position in the order they were added.
        std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
            return std::pair(a.at.line, a.at.column) < std::pair(b.at.line, b.at.column);
        });
        for (const Line &line : lines)
            m_out << line.text;
        return found;
    }

    // Writes one complete object per line for each call, so a reader can take the output line by
    // line.
    void PrintJson(const Job &job, const CallReport &call)
    {
        std::string line = "{\"file\":" + Quoted(job.shown) + Place(call.begin, call.end) +
                           ",\"function\":" + Quoted(call.function) +
                           ",\"dialect\":" + Quoted(job.dialectName) +
                           ",\"read\":" + (call.read ? "true" : "false");
        if (!call.read)
            line += ",\"reason\":" + Quoted(call.reason);
        line += ",\"findings\":[";
        for (std::size_t i = 0; i < call.findings.size(); ++i) {
            const Finding &f = call.findings[i];
            line += std::string(i == 0 ? "" : ",") + "{\"rule\":" + Quoted(f.rule) +
                    ",\"message\":" + Quoted(f.message) + Place(f.begin, f.end) + '}';
        }
        m_out << line << "]}\n";
    }

    // A fragment that begins with a comma: it has to follow another member inside an open object.
    static std::string Place(const Position &begin, const Position &end)
    {
        return ",\"line\":" + std::to_string(begin.line) +
               ",\"column\":" + std::to_string(begin.column) +
               ",\"endLine\":" + std::to_string(end.line) +
               ",\"endColumn\":" + std::to_string(end.column);
    }

    // A JSON string. Bytes that are not UTF-8, as a path may hold, are read
    // as the files are.
    static std::string Quoted(std::string_view text)
    {
        // The two tables run in parallel: a newline is at index 4 of the first, and index 4 of the
        // second holds its escape.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapes[] = {"\\\"", "\\\\", "\\b", "\\f", "\\n", "\\r", "\\t"};
        std::string quoted = "\"";
        for (const char c : Utf8(Decoded(text))) {
            const std::size_t escape = kEscaped.find(c);
            if (escape != std::string_view::npos) {
                quoted += kEscapes[escape];
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", unsigned(c));
                quoted += code;
            } else {
                quoted += c;
            }
        }
        return quoted + '"';
    }

    std::istream &m_in;
    std::ostream &m_out;
    std::ostream &m_err;
    std::vector<Job> m_jobs;
    // Set by Fail and never cleared; it decides the exit status at the end.
    bool m_failed = false;
    bool m_help = false;
    bool m_keepAll = false;
    bool m_keepUnread = false;
};

} // namespace

// The arguments come without the program name. All input and output but the files themselves goes
// through the given streams.
int RunCheck(const std::vector<std::string> &arguments, std::istream &in, std::ostream &out,
             std::ostream &err)
{
    return Run(in, out, err).Execute(arguments);
}

// Skips the program name and accepts the option at any position.
bool AsksForCheck(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--check")
            return true;
    }
    return false;
}

namespace {

// The C streams as C++ ones. <iostream>'s own are set up at every start of
// the program, the window's too, and cost it a third of a megabyte.
class FileBuffer : public std::streambuf
{
public:
    // The file is borrowed, not closed here. No output area is set up, so buffering is left to the
    // C stream.
    explicit FileBuffer(std::FILE *file) : m_file(file) {}

protected:
    int_type overflow(int_type c) override
    {
        // Being called with end-of-file means there is no character to write; success must then be
        // reported as some other value.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(c, m_file) == EOF ? traits_type::eof() : c;
    }

    std::streamsize xsputn(const char *s, std::streamsize n) override
    {
        // A count below n tells the stream that the write failed.
        return std::streamsize(std::fwrite(s, 1, std::size_t(n), m_file));
    }

    int sync() override { return std::fflush(m_file) == 0 ? 0 : -1; }

    int_type underflow() override
    {
        const std::size_t n = std::fread(m_input, 1, sizeof m_input, m_file);
        // Nothing read means the end or an error; both end the input.
        if (n == 0)
            return traits_type::eof();
        setg(m_input, m_input, m_input + n);
        // The conversion keeps a byte of 0xFF distinct from end-of-file.
        return traits_type::to_int_type(m_input[0]);
    }

private:
    std::FILE *m_file;
    char m_input[16 * 1024];
};

} // namespace

int RunCheckCommand(int argc, char *argv[])
{
    // The buffers are declared before the streams that point to them, so they are destroyed after
    // them.
    FileBuffer inBuffer(stdin);
    FileBuffer outBuffer(stdout);
    FileBuffer errBuffer(stderr);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int status = RunCheck(std::vector<std::string>(argv + 1, argv + argc), in, out, err);
    // Flushes what the C streams still hold before the status goes back to the caller.
    out.flush();
    err.flush();
    return status;
}

} // namespace tasvorin::checking
