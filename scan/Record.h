#pragma once

// A record to hand in with a report: a title, then parts, each a heading, a table and lines of
// text under it, every text as a window shows it and in the colour it is drawn in. It is made
// here in the two forms a clipboard carries: plain text, which an editor or an e-mail shows as
// columns, and HTML, which a word processor pastes as real tables. What goes into it (the scan's
// groups, the exercise's checks) is the windows' to say; nothing here knows the scan.

#include "Colour.h"

#include <string>
#include <vector>

namespace zorvik {

// A text and the colour it is drawn in: a colour of red, green and blue, or clDefault (as any
// system colour) for the text colour of the document it goes into. It holds no tab and no line
// break.
struct Span {
    std::string Text;
    TColor Colour = clDefault;
    bool operator==(const Span&) const = default;
};

// A table's row, its cells from left to right; the first cell says what the row is.
using Row = std::vector<Span>;
// A line of text, its spans in order.
using Line = std::vector<Span>;

struct RecordPart {
    std::string Heading; // on a line of its own; none where empty
    Row Head;            // the heads of the table's columns; none where empty
    std::vector<Row> Rows;
    std::vector<Line> Lines; // under the table
};

struct Record {
    std::string Title;
    std::vector<RecordPart> Parts;

    // The title and every part after an empty line: its heading, the table's rows, each one line
    // of its cells separated by tabs, then its lines. A cell is padded with spaces to the widest
    // of its column, so that the columns stand aligned whatever the editor's tab stops; the last
    // is not. Every line ends with "\n"; the colours are left out.
    std::string PlainText() const;
    // A fragment of a page's body in UTF-8: the title and the headings as bold paragraphs, a
    // <table> with a border for each part's table (its heads as <th>, every cell but a row's
    // first centred), the lines as one paragraph, a line each, a span of a colour of its own
    // coloured inline. The texts are escaped.
    std::string Html() const;
};

} // namespace zorvik
