// tasvorin --check against grep -rciE over the same tree of real Visual Basic
// source: one tree of at least 100 MB, then double that tree. The trees are
// hard links (or copies) of the files of TASVORIN_BENCH_CORPUS, a directory
// of fetched public code that is never committed, made in a scratch folder.
// The two programs run in turn, the order swapped each time, warm.
#include "child_process.h"
#include "side_by_side.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

using namespace tasvorin::bench;
namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kTreeBytes = 100ull * 1024 * 1024;
constexpr std::string_view kExtensions[] = {".bas", ".cls", ".frm", ".ctl", ".dob", ".pag",
                                            ".dsr", ".vbs", ".wsf", ".hta", ".vb"};

bool IsSource(const fs::path &path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::find(std::begin(kExtensions), std::end(kExtensions), extension) !=
           std::end(kExtensions);
}

void Place(const fs::path &from, const fs::path &to)
{
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::create_hard_link(from, to, error);
    if (error)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

struct Trees
{
    fs::path scratch;
    std::string one;
    std::string two;
    std::uintmax_t bytes = 0;
    std::string grep;
};

std::string Found(const char *program)
{
    const char *path = std::getenv("PATH");
    std::string directories = path ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= directories.size();) {
        const std::size_t colon = std::min(directories.find(':', from), directories.size());
        const fs::path candidate = fs::path(directories.substr(from, colon - from)) / program;
        if (fs::exists(candidate))
            return candidate.string();
        from = colon + 1;
    }
    return program;
}

// The source files of the corpus until the tree holds kTreeBytes; double
// the tree is two such trees side by side.
const Trees *Made()
{
    static Trees trees = [] {
        Trees t;
        const char *corpus = std::getenv("TASVORIN_BENCH_CORPUS");
        if (!corpus)
            return t;
        t.scratch =
            fs::temp_directory_path() / ("tasvorin-bench-check-" + std::to_string(getpid()));
        std::vector<fs::path> files;
        std::error_code error;
        for (fs::recursive_directory_iterator it(corpus, error), end; !error && it != end;
             it.increment(error)) {
            if (it->is_regular_file(error) && IsSource(it->path()))
                files.push_back(it->path());
        }
        std::sort(files.begin(), files.end());
        for (std::size_t i = 0; i < files.size() && t.bytes < kTreeBytes; ++i) {
            const fs::path relative = fs::relative(files[i], corpus, error);
            for (const char *copy : {"one", "two/a", "two/b"})
                Place(files[i], t.scratch / copy / relative);
            t.bytes += fs::file_size(files[i], error);
        }
        t.one = (t.scratch / "one").string();
        t.two = (t.scratch / "two").string();
        t.grep = Found("grep");
        return t;
    }();
    return trees.bytes >= kTreeBytes ? &trees : nullptr;
}

void Compare(benchmark::State &state, bool twice)
{
    const Trees *trees = Made();
    if (!trees) {
        state.SkipWithError("set TASVORIN_BENCH_CORPUS to a directory of at least 100 MB of "
                            "Visual Basic source");
        return;
    }
    const std::string &tree = twice ? trees->two : trees->one;
    const std::vector<std::string> check{TASVORIN_EXE, "--check", tree};
    const std::vector<std::string> grep{trees->grep, "-rciE", "msgbox|inputbox|popup|messagebox",
                                        tree};
    // Also the warm-up: the first runs fill the page cache.
    if (RunChild(check, {}).output.empty() || RunChild(grep, {}).output.empty()) {
        state.SkipWithError("tasvorin --check or grep printed nothing");
        return;
    }
    std::vector<double> ours;
    std::vector<double> bare;
    Turns turns;
    for (auto _ : state) {
        const auto [o, g] =
            turns([&check] { return RunChild(check, {}); }, [&grep] { return RunChild(grep, {}); });
        state.SetIterationTime(o.seconds);
        ours.push_back(o.seconds * 1000);
        bare.push_back(g.seconds * 1000);
    }
    ReportSamples(state, ours, bare);
    state.counters["MB"] = double(trees->bytes * (twice ? 2 : 1)) / (1024 * 1024);
}

void CheckTree(benchmark::State &state)
{
    Compare(state, false);
}

void CheckDoubleTree(benchmark::State &state)
{
    Compare(state, true);
}

} // namespace

BENCHMARK(CheckTree)
    ->Iterations(4)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CheckDoubleTree)
    ->Iterations(4)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    const int status = RunAndPrintRatios(
        argc, argv,
        {{"CheckTree", "tasvorin --check / grep -rciE, >= 100 MB of VB source (ms)", "<= 2"},
         {"CheckDoubleTree", "tasvorin --check / grep -rciE, double that tree (ms)", "<= 2.1"}});
    if (const Trees *trees = Made()) {
        std::error_code error;
        fs::remove_all(trees->scratch, error);
    }
    return status;
}
