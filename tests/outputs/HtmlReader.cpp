/*
 * Reads a calendar page into an HtmlCalendarRecord in one forward pass, with a single
 * QXmlStreamReader shared by all the helpers. CalendarFromHtml looks at start tags, notes external
 * references and hands each matchday section to ReadMatchday and each table body to ReadGridBody;
 * both take their leaf texts through ElementText. Each of these helpers is called on its element's
 * start tag and returns on the matching end tag, so the caller goes on with what follows. A layout
 * that does not fit is thrown at once through Fail, while malformed XML ends the loops and is
 * thrown after them, unless a layout check fails first.
 */
#include "HtmlReader.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <stdexcept>

namespace sferandi::testing {

namespace {

// The line is where the reader stands at the call. After ElementText that is the end tag of the
// element, not its start.
[[noreturn]] void Fail(const QXmlStreamReader& reader, const std::string& what) {
    throw std::runtime_error("HTML, line " + std::to_string(reader.lineNumber()) + ": " + what);
}

// Compares the whole attribute value, so an element with two classes matches neither name. It
// needs the reader on a start tag: ask before ElementText moves the reader on.
bool HasClass(const QXmlStreamReader& reader, QStringView name) {
    return reader.attributes().value(QStringLiteral("class")) == name;
}

// The text of the current element and all its descendants; the reader is
// left on its end tag. Names inside it are collected in order from <bdi>.
std::string ElementText(QXmlStreamReader& reader, std::vector<std::string>* isolated = nullptr) {
    QString text;
    QString inner;
    // The start tag has already been read, so the count begins at one and the element's own end
    // tag brings it to zero. For <li><bdi>A</bdi> - <bdi>B</bdi></li> it runs 1, 2, 1, 2, 1, 0,
    // giving the text "A - B" and the names A and B.
    int depth = 1;
    int bdiDepth = 0;
    // After a parse error atEnd() is true as well, so a broken page ends the loop instead of
    // holding it.
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (reader.name() == QStringLiteral("bdi")) {
                    // Zero means outside any <bdi>; otherwise this is the depth whose end tag
                    // closes the name.
                    bdiDepth = depth;
                    inner.clear();
                }
                break;
            case QXmlStreamReader::EndElement:
                // Compared before the depth goes down, because the end tag still belongs to the
                // level its start tag opened.
                if (depth == bdiDepth && isolated != nullptr) {
                    isolated->push_back(inner.toStdString());
                    bdiDepth = 0;
                }
                --depth;
                break;
            case QXmlStreamReader::Characters:
                // The reader may deliver one run of text in several pieces, so both strings are
                // built by appending.
                text += reader.text();
                if (bdiDepth != 0) {
                    inner += reader.text();
                }
                break;
            default:
                break;
        }
    }
    return text.toStdString();
}

// Leaf elements are read whole by ElementText, which also consumes their end tags, so the depth
// counts only the elements this loop steps into. The matchday is collected locally and reaches the
// record after its section has ended.
void ReadMatchday(QXmlStreamReader& reader, HtmlCalendarRecord& record) {
    // "Giornata 12 (ritorno)" captures 12 and ritorno. "Giornata 12" matches too, with an empty
    // second group, and the leg then keeps its default.
    static const QRegularExpression heading(QStringLiteral("^Giornata (\\d+)(?: \\((andata|ritorno)\\))?$"));
    MatchdayRecord matchday;
    bool failed = false;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = reader.name();
        if (name == QStringLiteral("h3")) {
            const auto match = heading.match(QString::fromStdString(ElementText(reader)));
            if (!match.hasMatch()) {
                Fail(reader, "matchday heading not understood");
            }
            matchday.day = match.captured(1).toInt();
            if (!match.captured(2).isEmpty()) {
                matchday.leg = match.captured(2).toStdString();
            }
        } else if (name == QStringLiteral("p") && HasClass(reader, u"data")) {
            // The date goes to the list of the whole page, not into the matchday, so it is kept
            // even when the matchday turns out to have failed.
            record.dates.push_back(ElementText(reader));
        } else if (name == QStringLiteral("li")) {
            std::vector<std::string> sides;
            const std::string text = ElementText(reader, &sides);
            // The names come from the <bdi> elements, not from splitting the text, so a name may
            // itself contain " - ". Rebuilding the line from them and comparing it with the whole
            // text rejects anything extra around the names.
            if (sides.size() != 2 || text != sides[0] + " - " + sides[1]) {
                Fail(reader, "a match is not \"Casa - Trasferta\": " + text);
            }
            matchday.matches.push_back({sides[0], sides[1]});
        } else if (name == QStringLiteral("p") && HasClass(reader, u"riposa")) {
            std::vector<std::string> resting;
            const std::string text = ElementText(reader, &resting);
            if (resting.size() != 1 || text != "Riposa: " + resting[0]) {
                Fail(reader, "resting line not understood: " + text);
            }
            matchday.resting = resting[0];
        } else if (name == QStringLiteral("p") && HasClass(reader, u"errore")) {
            if (ElementText(reader) != "ERRORE") {
                Fail(reader, "failure line not understood");
            }
            failed = true;
        } else {
            // A wrapper element: step into it and count its end tag.
            ++depth;
        }
    }
    // Of a failed matchday only the number is kept. It is not added to the list of matchdays.
    if (failed) {
        record.calendar.failedDay = matchday.day;
    } else {
        record.calendar.matchdays.push_back(std::move(matchday));
    }
}

// One <tbody> of the grid: its rows carry on the rows of the earlier parts.
void ReadGridBody(QXmlStreamReader& reader, HtmlCalendarRecord& record) {
    std::size_t row = 0;
    // Decided before any row is added: the first part fills the grid, and asking again after the
    // first heading would give the opposite answer.
    const bool firstPart = record.grid.empty();
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            // The row number moves on at </tr>, so the heading and the cells of one row share an
            // index. The end tags of th and td do not arrive here, since ElementText consumes
            // them.
            if (reader.name() == QStringLiteral("tr")) {
                ++row;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QStringLiteral("th")) {
            const std::string team = ElementText(reader);
            // The first part defines the teams and their order, with one empty grid row for each
            // heading. Later parts must repeat the same heading at the same row, and their cells
            // are then appended to that row: the second part's first row continues grid[0].
            if (firstPart) {
                record.gridTeams.push_back(team);
                record.grid.emplace_back();
            } else if (row >= record.gridTeams.size() || record.gridTeams[row] != team) {
                Fail(reader, "grid rows differ between parts");
            }
        } else if (reader.name() == QStringLiteral("td")) {
            // In the first part a row exists only once its heading has been read, so a cell that
            // comes before it is refused here.
            if (row >= record.grid.size()) {
                Fail(reader, "grid cell outside a team's row");
            }
            record.grid[row].push_back(ElementText(reader));
        } else {
            ++depth;
        }
    }
}

}  // namespace

HtmlCalendarRecord CalendarFromHtml(std::string_view html) {
    static const QStringList external = {
        QStringLiteral("script"), QStringLiteral("link"),   QStringLiteral("img"),
        QStringLiteral("iframe"), QStringLiteral("object"), QStringLiteral("embed"),
        QStringLiteral("base")};
    static const QStringList referencing = {QStringLiteral("src"), QStringLiteral("href"),
                                            QStringLiteral("srcset")};
    HtmlCalendarRecord record;
    // QByteArray copies the given number of bytes, so the view needs no terminating zero.
    QXmlStreamReader reader(QByteArray(html.data(), static_cast<qsizetype>(html.size())));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (external.contains(reader.name())) {
            record.externalReferences.push_back(reader.name().toString().toStdString());
        }
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            // The prefix "on" covers event handler attributes such as onclick without a list of
            // them.
            if (referencing.contains(attribute.name()) || attribute.name().startsWith(u"on")) {
                record.externalReferences.push_back(attribute.name().toString().toStdString());
            }
        }
        if (reader.name() == QStringLiteral("section") && HasClass(reader, u"giornata")) {
            ReadMatchday(reader, record);
        } else if (reader.name() == QStringLiteral("tbody")) {
            // ReadGridBody runs once for each table body, and the rows found by the first call are
            // what the later ones are checked against.
            ReadGridBody(reader, record);
        } else if (reader.name() == QStringLiteral("style") &&
                   ElementText(reader).find("url(") != std::string::npos) {
            record.externalReferences.push_back("url() in the style sheet");
        }
    }
    // The loops above stop in the same way at the end of the page and at a parse error. Only this
    // check tells the two apart.
    if (reader.hasError()) {
        Fail(reader, reader.errorString().toStdString());
    }
    return record;
}

}  // namespace sferandi::testing
