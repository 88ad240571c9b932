/*
 * Reads a PDF back by running pdftotext, so that tests can check what is on its pages. There are
 * two routes: plain text, which TextPages cuts into pages and lines, and the -bbox XML, which
 * PdfPagesOf turns into words with their boxes. From those boxes PdfPage rebuilds lines by
 * position, not by the order in which the tool lists the words. PDFs held in memory pass through a
 * temporary file first, and a failed write or run is thrown as a runtime_error.
 */
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <stdexcept>

namespace sferandi::testing {

namespace {

std::string Pdftotext(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(SFERANDI_PDFTOTEXT), arguments);
    // The wait also returns false when the program could not be started, and after 60 seconds, so
    // a missing or hanging tool ends in the exception and does not block the tests.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        throw std::runtime_error("pdftotext failed: " +
                                 process.readAllStandardError().toStdString());
    }
    return process.readAllStandardOutput().toStdString();
}

// pdftotext on the bytes, written to a file that goes away afterwards.
std::string PdftotextOfBytes(const std::string& pdf, QStringList options) {
    // The directory is deleted with this object, so it has to live until Pdftotext has returned;
    // by then the output is already held in a string.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendario.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(pdf.data(), static_cast<qint64>(pdf.size())) !=
            static_cast<qint64>(pdf.size())) {
        throw std::runtime_error("cannot write the PDF to read back");
    }
    // Closing flushes what QFile still buffers; without it the other process could read a cut-off
    // PDF.
    file.close();
    // The final "-" sends the text to standard output, which is where Pdftotext collects it.
    options << path << QStringLiteral("-");
    return Pdftotext(options);
}

std::string XmlText(std::string text) {
    // &amp; must come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
    // first would turn it into "<".
    static const std::vector<std::pair<std::string, std::string>> entities = {
        {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + character.size())) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

}  // namespace

std::string PdfTextOfFile(const QString& path) { return Pdftotext({path, QStringLiteral("-")}); }

std::string PdfTextOf(const std::string& pdf) { return PdftotextOfBytes(pdf, {}); }

std::vector<PdfWord> PdfPage::LineOf(const PdfWord& word) const {
    // Words in other fonts (another script's) have boxes of other heights
    // on the same baseline: on the line are those across its middle.
    const double middle = (word.yMin + word.yMax) / 2;
    std::vector<PdfWord> line;
    // For a word from 10 to 20 the middle is 15: a box from 8 to 16 is on its line, one from 16 to
    // 26 is not. The word itself passes the same test, so it is in the result too.
    std::copy_if(
        words.begin(), words.end(), std::back_inserter(line),
        [middle](const PdfWord& other) { return other.yMin < middle && middle < other.yMax; });
    std::sort(line.begin(), line.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}

std::vector<std::string> PdfPage::Lines() const {
    std::vector<PdfWord> sorted = words;
    std::sort(sorted.begin(), sorted.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    std::vector<std::string> lines;
    // Starts below zero so that the first word opens a line. After a word from 10 to 20, one from
    // 12 to 22 has its middle at 17 and is skipped as already covered, while one from 24 to 34
    // opens the next line.
    double bottom = -1;  // of the last line's middle word
    for (const PdfWord& word : sorted) {
        if ((word.yMin + word.yMax) / 2 > bottom) {
            std::string line;
            for (const PdfWord& part : LineOf(word)) {
                line += (line.empty() ? "" : " ") + part.text;
            }
            lines.push_back(line);
            bottom = word.yMax;
        }
    }
    return lines;
}

std::vector<PdfPage> PdfPagesOf(const std::string& pdf) {
    const std::string xml = PdftotextOfBytes(pdf, {QStringLiteral("-bbox")});
    static const std::regex page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::size_t at = 0;
    for (std::smatch found; std::regex_search(xml.begin() + static_cast<std::ptrdiff_t>(at),
                                              xml.end(), found, page);) {
        // Match positions count from where the search began, not from the start of the XML, so the
        // offset has to be added back.
        const std::size_t begin =
            at + static_cast<std::size_t>(found.position(0) + found.length(0));
        // Without a closing tag find gives npos, which min cuts down to the end of the text.
        const std::size_t end = std::min(xml.find("</page>", begin), xml.size());
        PdfPage parsed{std::stod(found[1]), std::stod(found[2]), {}};
        const std::string body = xml.substr(begin, end - begin);
        for (auto it = std::sregex_iterator(body.begin(), body.end(), word);
             it != std::sregex_iterator(); ++it) {
            // The capture order xMin, yMin, xMax, yMax, text fills PdfWord by position, so the
            // pattern and the fields must stay in step.
            parsed.words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                                    std::stod((*it)[4]), XmlText((*it)[5])});
        }
        pages.push_back(std::move(parsed));
        at = end;
    }
    return pages;
}

std::vector<std::vector<std::string>> PdfTextPages(const std::string& pdf) {
    return TextPages(PdfTextOf(pdf));
}

std::vector<std::vector<std::string>> TextPages(const std::string& text) {
    std::vector<std::vector<std::string>> pages(1);
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\n\f", from);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > from) {
            pages.back().push_back(text.substr(from, end - from));
        }
        if (end < text.size() && text[end] == '\f') {
            pages.emplace_back();
        }
        from = end + 1;
    }
    // A form feed opens a new page, so text that ends with one leaves an empty page behind:
    // "A\fB\f" gives two pages, not three. Empty pages before the last are kept, which preserves
    // page numbers, and empty text gives no pages.
    if (pages.back().empty()) {
        pages.pop_back();
    }
    return pages;
}

}  // namespace sferandi::testing
