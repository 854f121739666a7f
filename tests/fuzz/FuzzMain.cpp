// Feeds seeded mutations of stored galleries and project files straight to
// their loaders, one process, input after input, and reports every input
// that crashes, hangs, fails with anything but the loader's own error, does
// not read back what it loaded, or needs more memory than its size allows.
//
//   tilora_fuzz [--inputs N] [--first I] [--seed S] [--budget MS]
//
// Exit code: 0 with no findings, 1 with findings, 2 for a bad command line,
// 3 after a crash and 4 after a hang (InputWatch).

#include "InputWatch.h"
#include "LoadTargets.h"
#include "MemoryBound.h"
#include "Mutator.h"
#include "SeedCorpus.h"

#include "FileTree.h"

#include <HostApplication.h>
#include <ModuleSet.h>
#include <Utf8.h>

#include <classlib/ModulePath.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The defaults run inputs 0 to 2999 of seed 1 with ten seconds for each. A run that ended at input
// 1234 goes on with --first 1235 and the same seed.
struct Options {
    std::uint64_t inputs = 3000;
    std::uint64_t first = 0;
    std::uint64_t seed = 1;
    DWORD budget = 10000;
};

// Reads pairs of a name and a decimal number, so argc must be odd: "--seed 5" gives 3. A lone
// "--seed" gives 2, the loop body does not run, and the parity test at the end refuses it.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[i + 1], &end, 10);
        // The first test catches text that does not start with a number, the second catches
        // anything after it, as in "10x".
        if (end == argv[i + 1] || *end != '\0')
            return false;
        if (std::strcmp(argv[i], "--inputs") == 0)
            options.inputs = value;
        else if (std::strcmp(argv[i], "--first") == 0)
            options.first = value;
        else if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = value;
        else if (std::strcmp(argv[i], "--budget") == 0 && value > 0 && value < 0xFFFFFFFF)
            options.budget = static_cast<DWORD>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

// Each finished input adds one to galleries or projects, and one to loaded, refused or findings.
// overMemory is counted apart from these, so one input can be a finding and over its memory as
// well.
struct Tally {
    std::uint64_t galleries = 0;
    std::uint64_t projects = 0;
    std::uint64_t loaded = 0;
    std::uint64_t refused = 0;
    std::uint64_t findings = 0;
    std::uint64_t overMemory = 0;
    std::size_t largestGrowth = 0;
    // The size of the input that caused largestGrowth, which need not be the largest input of the
    // run.
    std::size_t largestGrowthInput = 0;
    std::size_t largestInput = 0;
};

void PrintFinding(std::uint64_t index, const char* kind, const std::string& why) {
    std::printf("finding: input %llu (%s): %s\n", static_cast<unsigned long long>(index), kind, why.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: tilora_fuzz [--inputs N] [--first I] [--seed S] [--budget MS]\n");
        return 2;
    }
    HostApplication application(AfxGetProgramFolder());
    ModuleSet modules(application.ProgramFolder());
    const CTempFolder site;
    const std::vector<Bytes> galleries = StoredGalleries();
    const std::vector<Bytes> projects = ProjectFiles(modules);
    // Both kinds of stream are donors, so a piece of a project can be spliced into a gallery and
    // the reverse. The mutator keeps a reference to this vector, which must therefore outlive it
    // and stay unchanged.
    std::vector<Bytes> donors = galleries;
    donors.insert(donors.end(), projects.begin(), projects.end());
    const Mutator mutator(donors, std::size_t{4} << 20);

    InputWatch watch(options.seed, options.budget);
    Tally tally;
    const DWORD started = GetTickCount();
    for (std::uint64_t index = options.first; index < options.first + options.inputs; ++index) {
        // The draws below must keep their order: kind, then seed stream, then mutations. Another
        // draw in between would make different inputs from the same seed and number, and a
        // reported input could no longer be repeated.
        Random random = InputRandom(options.seed, index);
        const bool project = random.OneIn(2);
        const std::vector<Bytes>& seeds = project ? projects : galleries;
        const Bytes input = mutator.Mutate(seeds[random.Below(seeds.size())], random);
        const char* const kind = project ? "project" : "gallery";

        const WorkingSet before = ReadWorkingSet();
        // The watch holds the address of input until Finish, so that a crash or hang can save the
        // bytes.
        watch.Start(index, kind, input);
        const Verdict verdict =
            project ? LoadProjectFile(input, modules, application, site.File(L"site")) : LoadStoredGallery(input);
        watch.Finish();
        const WorkingSet after = ReadWorkingSet();

        ++(project ? tally.projects : tally.galleries);
        if (verdict.kind == Verdict::finding) {
            ++tally.findings;
            PrintFinding(index, kind, ToUtf8(verdict.why));
        } else {
            ++(verdict.kind == Verdict::loaded ? tally.loaded : tally.refused);
        }
        // A peak that did not move stayed below one an earlier input reached.
        const std::size_t growth = after.peak > before.peak ? after.peak - before.now : 0;
        // With 50 MB in use before and an earlier peak of 60 MB, a new peak of 70 MB counts as 20
        // MB of growth. An input of 1000 bytes may grow by 64000 bytes plus 4 MB.
        if (growth > memoryPerInputByte * input.size() + memoryAllowance) {
            ++tally.overMemory;
            PrintFinding(index, kind,
                         "the working set grew by " + std::to_string(growth >> 10) + " KB for an input of " +
                             std::to_string(input.size()) + " bytes");
        }
        if (growth > tally.largestGrowth) {
            tally.largestGrowth = growth;
            tally.largestGrowthInput = input.size();
        }
        tally.largestInput = std::max(tally.largestInput, input.size());
        // Counts from the first input of this run, not from index 0, so a resumed run reports its
        // own progress. The flush shows the line at once when the output goes to a file or pipe.
        if ((index + 1 - options.first) % 100000 == 0) {
            std::printf("... %llu inputs, %lu s\n", static_cast<unsigned long long>(index + 1 - options.first),
                        static_cast<unsigned long>((GetTickCount() - started) / 1000));
            std::fflush(stdout);
        }
    }
    const WorkingSet end = ReadWorkingSet();
    std::printf("%llu inputs from %llu, seed %llu (%llu galleries, %llu projects): %llu loaded, %llu refused\n",
                static_cast<unsigned long long>(options.inputs), static_cast<unsigned long long>(options.first),
                static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(tally.galleries),
                static_cast<unsigned long long>(tally.projects), static_cast<unsigned long long>(tally.loaded),
                static_cast<unsigned long long>(tally.refused));
    std::printf("largest input %zu KB; largest growth of the working set %zu KB, for an input of %zu KB\n",
                tally.largestInput >> 10, tally.largestGrowth >> 10, tally.largestGrowthInput >> 10);
    std::printf("summary inputs=%llu findings=%llu over_memory=%llu peak_working_set_mb=%zu seconds=%lu\n",
                static_cast<unsigned long long>(options.inputs), static_cast<unsigned long long>(tally.findings),
                static_cast<unsigned long long>(tally.overMemory), end.peak >> 20,
                static_cast<unsigned long>((GetTickCount() - started) / 1000));
    // Too much memory fails the run just as a finding does, even if every loader gave a good
    // verdict.
    return tally.findings + tally.overMemory == 0 ? 0 : 1;
}
