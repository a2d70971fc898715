#pragma once

// The console report of a benchmark run, keeping each benchmark's time per
// iteration so that the run can end with its results as ratios to a
// reference measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CRatioReporter : public benchmark::ConsoleReporter {
public:
    // The reference of PrintRatios; none when only pairs are compared.
    explicit CRatioReporter(std::string reference = "") : m_reference(std::move(reference)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark; it is
        // reported after the runs it sums up.
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_failed = true;
            else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[NameOf(run)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Every other benchmark as a multiple of the reference, then the aim;
    // nothing when the reference did not run.
    void PrintRatios(const char* aim) const
    {
        const auto reference = m_times.find(m_reference);
        if (reference == m_times.end() || reference->second <= 0)
            return;
        std::printf("\nEach as a multiple of %s:\n", m_reference.c_str());
        for (const auto& [name, time] : m_times)
            if (name != m_reference)
                std::printf("  %-40s %7.2fx\n", name.c_str(), time / reference->second);
        std::printf("Aim: %s\n", aim);
    }

    // One benchmark as a multiple of its own reference, with the aim.
    void PrintRatio(const std::string& name, const std::string& reference, const char* aim) const
    {
        const auto time = m_times.find(name);
        const auto base = m_times.find(reference);
        if (time == m_times.end() || base == m_times.end() || base->second <= 0)
            std::printf("%s: no ratio to %s (a run is missing)\n", name.c_str(), reference.c_str());
        else
            std::printf("%s as a multiple of %s: %.2fx (aim: %s)\n", name.c_str(), reference.c_str(),
                        time->second / base->second, aim);
    }

    // A benchmark stopped with an error.
    bool HasFailedRun() const { return m_failed; }

private:
    // The benchmark's name with its argument, without repetition or
    // aggregate suffixes.
    static std::string NameOf(const Run& run)
    {
        const std::string& args = run.run_name.args;
        return args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
    }

    std::string m_reference;
    std::map<std::string, double> m_times;
    bool m_failed = false;
};

// Runs the benchmarks the command line asks for through `reporter`, then
// prints their ratios with `printRatios(reporter)`; the exit status is 1
// for an unknown argument or a failed run.
template <typename PrintRatios>
int RunBenchmarks(int argc, char** argv, CRatioReporter& reporter, PrintRatios printRatios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return reporter.HasFailedRun() ? 1 : 0;
}
