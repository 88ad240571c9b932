#pragma once

// A PDF read back with poppler's pdftotext: its text in reading order, and
// each page's words with the box each is drawn in, for tests of where
// things stand on the page.

#include <QString>
#include <string>
#include <vector>

namespace sferandi::testing {

// The text of the PDF file at `path`, pages separated by form feeds.
std::string PdfTextOfFile(const QString& path);
// The same for a document's bytes.
std::string PdfTextOf(const std::string& pdf);

// A word and its box, in points from the page's top left corner.
struct PdfWord {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

struct PdfPage {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;  // in poppler's reading order

    // The words on the line of `word`: those across its middle, left to
    // right.
    std::vector<PdfWord> LineOf(const PdfWord& word) const;
    // Every line of the page, top to bottom, its words joined by spaces.
    std::vector<std::string> Lines() const;
};

std::vector<PdfPage> PdfPagesOf(const std::string& pdf);

// Each page's lines of pdftotext's text, in reading order.
std::vector<std::vector<std::string>> TextPages(const std::string& text);
// The same for a document's bytes.
std::vector<std::vector<std::string>> PdfTextPages(const std::string& pdf);

}  // namespace sferandi::testing
