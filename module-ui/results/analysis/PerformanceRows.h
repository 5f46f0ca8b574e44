// The rows of a performance grid's table, one .def per grid, in row order:
//
//   ROW(kind, label, near-end result, far-end result, highlight)
//   PAIR(kind, label, near, far, highlight, kind, label, near, far, highlight)
//
// kind       title (the grid's title argument; label, results and highlight
//            are none), count, ratio (the percent widget), rate, pass, verdict
// label      a string-table pointer
// results    the per-instance arrays; a row shared by both ends names the
//            same array twice
// highlight  the widget's highlight flag (none for the title and verdict)
// A PAIR is one row of two widgets side by side, the first and the second.
#pragma once

#define PERF_ROW(Kind, Label, Near, Far, Highlight) \
    single(PERF_WIDGET_##Kind(Label, Near, Far, Highlight), PERF_LABEL_WIDTH_##Kind);
#define PERF_PAIR(Kind1, Label1, Near1, Far1, Highlight1, Kind2, Label2, Near2, Far2, Highlight2) \
    pair(PERF_WIDGET_##Kind1(Label1, Near1, Far1, Highlight1), PERF_WIDGET_##Kind2(Label2, Near2, Far2, Highlight2));

#define PERF_WIDGET_title(Label, Near, Far, Highlight) title(titleText)
#define PERF_WIDGET_count(Label, Near, Far, Highlight) count(Label, side(Near, Far), Highlight)
#define PERF_WIDGET_ratio(Label, Near, Far, Highlight) ratio(Label, side(Near, Far), Highlight)
#define PERF_WIDGET_rate(Label, Near, Far, Highlight) rate(Label, side(Near, Far), Highlight)
#define PERF_WIDGET_pass(Label, Near, Far, Highlight) pass(Label, side(Near, Far), Highlight)
#define PERF_WIDGET_verdict(Label, Near, Far, Highlight) verdict(Label, side(Near, Far))

#define PERF_LABEL_WIDTH_title false
#define PERF_LABEL_WIDTH_count true
#define PERF_LABEL_WIDTH_ratio true
#define PERF_LABEL_WIDTH_rate true
#define PERF_LABEL_WIDTH_pass true
#define PERF_LABEL_WIDTH_verdict true

// The counts of a table: its rows, and its pair rows.
#define PERF_COUNT_ROW(Kind, Label, Near, Far, Highlight) +1
#define PERF_COUNT_PAIR(...) +1
#define PERF_COUNT_NONE(...)
