/*
 * The stand-in engine's one drawing: the bar chart of its "barChart"
 * operation, as an SVG document, for the demo. Nothing here touches the
 * calling contract; operations.cpp reads the values and labels and writes the
 * document back.
 */
#include "standin/chart.h"

#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

// Builds the chart into buf, or with buf NULL only measures it, so one code
// path both sizes and fills the single allocation.
struct Svg {
    char *buf;
    size_t cap;
    size_t len;
};

void put(Svg &s, const char *text, size_t n)
{
    if (s.buf && s.len + n <= s.cap)
        memcpy(s.buf + s.len, text, n);
    s.len += n;
}

void put(Svg &s, const char *text)
{
    put(s, text, strlen(text));
}

void putInt(Svg &s, long v)
{
    char b[24];
    put(s, b, (size_t)snprintf(b, sizeof b, "%ld", v));
}

// printf follows the locale a PHP script may have set, which can make the
// decimal point a comma or even a multi-byte sign; SVG wants a plain '.'.
void putNumber(Svg &s, double v)
{
    char raw[64], clean[64];
    snprintf(raw, sizeof raw, "%g", v);
    size_t n = 0;
    for (const char *p = raw; *p; p++) {
        char ch = *p;
        bool plain = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                     (ch >= 'A' && ch <= 'Z') || ch == '+' || ch == '-';
        if (plain)
            clean[n++] = ch;
        else if (n == 0 || clean[n - 1] != '.')
            clean[n++] = '.';
    }
    put(s, clean, n);
}

// Not isfinite: in C++ that is a std:: inline function, and any such
// function the compiler emits would be exported next to runMethod.
bool isFinite(double v)
{
    return fabs(v) <= DBL_MAX;
}

// Length of the character at p if XML 1.0 allows it and it is well-formed
// UTF-8, else 0. Labels come straight from PHP and may be any bytes.
size_t xmlCharLength(const unsigned char *p)
{
    unsigned c = p[0];
    if (c < 0x80)
        return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
    size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    for (size_t i = 1; i < n; i++) {
        if ((p[i] & 0xC0) != 0x80) // also stops at the terminating NUL
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return n;
}

void putText(Svg &s, const char *text)
{
    const unsigned char *p = (const unsigned char *)(text ? text : "");
    while (*p) {
        switch (*p) {
        case '&': put(s, "&amp;"); p++; continue;
        case '<': put(s, "&lt;"); p++; continue;
        case '>': put(s, "&gt;"); p++; continue;
        case '"': put(s, "&quot;"); p++; continue;
        case '\'': put(s, "&apos;"); p++; continue;
        }
        size_t n = xmlCharLength(p);
        if (n) {
            put(s, (const char *)p, n);
            p += n;
        } else {
            put(s, "\xEF\xBF\xBD"); // U+FFFD keeps the document well-formed
            p++;
        }
    }
}

void buildChart(Svg &s, const double *values, int32_t count, char *const *labels,
                int32_t labelCount, const char *title)
{
    const long height = 300, baseline = 250, plotHeight = 200;
    const long slot = 60, barWidth = 40, margin = 40;
    long width = 2 * margin + slot * count;
    if (width < 320)
        width = 320;
    long left = (width - slot * count) / 2;

    double largest = 0;
    for (int32_t i = 0; i < count; i++)
        if (isFinite(values[i]) && values[i] > largest)
            largest = values[i];

    put(s, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
    putInt(s, width);
    put(s, "\" height=\"");
    putInt(s, height);
    put(s, "\" viewBox=\"0 0 ");
    putInt(s, width);
    put(s, " ");
    putInt(s, height);
    put(s, "\">\n<title>");
    putText(s, title);
    put(s, "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
           "<g font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"middle\" fill=\"#222222\">\n"
           "<text x=\"");
    putInt(s, width / 2);
    put(s, "\" y=\"30\" font-size=\"18\">");
    putText(s, title);
    put(s, "</text>\n<line x1=\"");
    putInt(s, margin / 2);
    put(s, "\" y1=\"");
    putInt(s, baseline);
    put(s, "\" x2=\"");
    putInt(s, width - margin / 2);
    put(s, "\" y2=\"");
    putInt(s, baseline);
    put(s, "\" stroke=\"#444444\"/>\n");

    for (int32_t i = 0; i < count; i++) {
        double v = values[i];
        long barHeight = 0;
        if (largest > 0 && isFinite(v) && v > 0)
            barHeight = lround(v / largest * plotHeight);
        long x = left + slot * i + (slot - barWidth) / 2;
        long centre = x + barWidth / 2;
        put(s, "<rect x=\"");
        putInt(s, x);
        put(s, "\" y=\"");
        putInt(s, baseline - barHeight);
        put(s, "\" width=\"");
        putInt(s, barWidth);
        put(s, "\" height=\"");
        putInt(s, barHeight);
        put(s, "\" fill=\"#4477aa\"/>\n<text x=\"");
        putInt(s, centre);
        put(s, "\" y=\"");
        putInt(s, baseline - barHeight - 6);
        put(s, "\">");
        putNumber(s, v);
        put(s, "</text>\n<text x=\"");
        putInt(s, centre);
        put(s, "\" y=\"");
        putInt(s, baseline + 18);
        put(s, "\">");
        putText(s, i < labelCount ? labels[i] : NULL);
        put(s, "</text>\n");
    }
    put(s, "</g>\n</svg>\n");
}

} // namespace

size_t drawBarChart(char *buffer, size_t capacity, const double *values, int32_t count,
                    char *const *labels, int32_t labelCount, const char *title)
{
    Svg s = {buffer, capacity, 0};
    buildChart(s, values, count, labels, labelCount, title);
    return s.len;
}
