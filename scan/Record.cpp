#include "Record.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace zorvik {

namespace {

// The characters of a UTF-8 text, as an editor's columns count them: every byte but those that
// continue a character.
std::size_t columnsOf(const std::string& text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The width of each column but the last of the rows, the heads' row among them.
std::vector<std::size_t> columnWidths(const std::vector<const Row*>& rows) {
    std::vector<std::size_t> widths;
    for (const Row* row : rows)
        for (std::size_t column = 0; column + 1 < row->size(); ++column) {
            if (widths.size() <= column)
                widths.resize(column + 1, 0);
            widths[column] = std::max(widths[column], columnsOf((*row)[column].Text));
        }
    return widths;
}

void appendRow(std::string& text, const Row& row, const std::vector<std::size_t>& widths) {
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::string& cell = row[column].Text;
        text += cell;
        if (column + 1 == row.size())
            break;
        text.append(widths[column] - columnsOf(cell), ' ');
        text += '\t';
    }
    text += '\n';
}

std::string escaped(const std::string& text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// In its own colour where it has one of red, green and blue; else in the document's.
std::string htmlOf(const Span& span) {
    if (span.Colour & 0xFF000000u)
        return escaped(span.Text);
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02X%02X%02X", unsigned(redOf(span.Colour)),
                  unsigned(greenOf(span.Colour)), unsigned(blueOf(span.Colour)));
    return "<span style=\"color:" + std::string(colour) + "\">" + escaped(span.Text) + "</span>";
}

std::string htmlOf(const Line& line) {
    std::string html;
    for (const Span& span : line)
        html += htmlOf(span);
    return html;
}

// A row of heads (<th>, centred unless told) or of cells (<td>, left unless told): the first
// cell on the left, the others centred.
void appendHtmlRow(std::string& html, const Row& row, bool heads) {
    const std::string cell = heads ? "th" : "td";
    html += "<tr>";
    for (std::size_t column = 0; column < row.size(); ++column) {
        html += "<" + cell;
        if (column == 0 && heads)
            html += " align=\"left\"";
        if (column > 0 && !heads)
            html += " align=\"center\"";
        html += ">" + htmlOf(row[column]) + "</" + cell + ">";
    }
    html += "</tr>\n";
}

std::string boldParagraph(const std::string& text) {
    return "<p><b>" + escaped(text) + "</b></p>\n";
}

} // namespace

std::string Record::PlainText() const {
    std::string text = Title + "\n";
    for (const RecordPart& part : Parts) {
        text += '\n';
        if (!part.Heading.empty())
            text += part.Heading + "\n";
        std::vector<const Row*> rows;
        if (!part.Head.empty())
            rows.push_back(&part.Head);
        for (const Row& row : part.Rows)
            rows.push_back(&row);
        const std::vector<std::size_t> widths = columnWidths(rows);
        for (const Row* row : rows)
            appendRow(text, *row, widths);
        for (const Line& line : part.Lines) {
            for (const Span& span : line)
                text += span.Text;
            text += '\n';
        }
    }
    return text;
}

std::string Record::Html() const {
    std::string html = boldParagraph(Title);
    for (const RecordPart& part : Parts) {
        if (!part.Heading.empty())
            html += boldParagraph(part.Heading);
        if (!part.Head.empty() || !part.Rows.empty()) {
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
            if (!part.Head.empty())
                appendHtmlRow(html, part.Head, true);
            for (const Row& row : part.Rows)
                appendHtmlRow(html, row, false);
            html += "</table>\n";
        }
        // One paragraph, a line each, as the main window lists them.
        for (std::size_t l = 0; l < part.Lines.size(); ++l) {
            html += l == 0 ? "<p>" : "<br>\n";
            html += htmlOf(part.Lines[l]);
        }
        if (!part.Lines.empty())
            html += "</p>\n";
    }
    return html;
}

} // namespace zorvik
