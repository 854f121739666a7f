#pragma once

#include <cstdio>

// One figure in the shape that the bench job's closing table collects: a
// line of tab-separated fields after the word "figure".
inline void PrintFigure(const char* name, double ours, const char* baselineName, double baseline, const char* aim) {
    std::printf("figure\t%s\t%.2f ms\t%.2f ms (%s)\t%.2f\t%s\n", name, ours, baseline, baselineName, ours / baseline,
                aim);
}
