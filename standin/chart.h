/* The stand-in engine's bar chart, drawn as an SVG document. */
#ifndef GVANE_STANDIN_CHART_H
#define GVANE_STANDIN_CHART_H

#include <stddef.h>
#include <stdint.h>

/*
 * Draws count bars of values, labelled with the first labelCount labels and
 * titled title, into buffer when the whole document fits in capacity
 * bytes; returns the document's length either way, without its NUL, so
 * that a first call with no buffer measures it. Labels and title may be any
 * bytes: what XML does not allow is replaced.
 */
size_t drawBarChart(char *buffer, size_t capacity, const double *values, int32_t count,
                    char *const *labels, int32_t labelCount, const char *title);

#endif /* GVANE_STANDIN_CHART_H */
