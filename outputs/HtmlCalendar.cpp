/*
 * Builds the calendar as one HTML page by appending to a single string from top to bottom: the
 * head with its style sheet, the championship's details and numbered teams, a block for each
 * matchday, and the grid of teams by matchday. Both HtmlCalendar overloads end in the same
 * HtmlPage::Write, the shorter one with empty additions. Names, dates and other text of the season
 * pass through Text, which escapes them, while fixed labels and the markup a caller adds are
 * appended as they stand. Each method closes the tags it opens, except Heading, whose section its
 * caller closes.
 */
#include "HtmlCalendar.h"

#include "DateText.h"
#include "FixtureGrid.h"
#include "HtmlText.h"
#include "MatchNotes.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

// Matchday columns in one table of the grid: with more, the cells get too
// narrow on an A4 page.
constexpr std::size_t kGridColumns = 13;

// The sheet goes into the page unescaped, so a rule added here must hold no & or <, or the page
// stops being well-formed XML. In print the grid starts on a new page, each of its tables is kept
// whole where it fits, and the table-header-group rule repeats the matchday numbers when a table
// does run over. Browsers tend to drop backgrounds on paper, so print-color-adjust asks them to
// keep the home and rest shading.
constexpr std::string_view kStyle = R"(
body { font-family: "Noto Sans", "DejaVu Sans", sans-serif; margin: 1.5em; color: #111; }
h1 { font-size: 1.6em; margin: 0 0 0.4em; }
h2 { font-size: 1.2em; margin: 1.2em 0 0.5em; }
dl.dettagli { display: grid; grid-template-columns: max-content auto; gap: 0.15em 1em; margin: 0; }
dl.dettagli dt { font-weight: bold; }
dl.dettagli dd { margin: 0; }
ol.squadre { columns: 3 12em; column-gap: 2em; margin: 0; padding-left: 2.2em; }
div.giornate { columns: 2 22em; column-gap: 2em; }
section.giornata { break-inside: avoid; margin: 0 0 1em; }
section.giornata h3 { font-size: 1em; margin: 0; border-bottom: 1px solid #888; }
p.data { font-style: italic; margin: 0.1em 0; }
ul.partite { list-style: none; margin: 0.2em 0; padding: 0; }
p.riposa, p.errore { margin: 0.1em 0; }
p.errore { font-weight: bold; }
div.griglia { overflow-x: auto; margin: 0 0 1em; }
table { border-collapse: collapse; font-size: 0.85em; }
th, td { border: 1px solid #999; padding: 0.15em 0.35em; text-align: center; white-space: nowrap; }
tbody th { text-align: left; font-weight: normal; white-space: normal; }
thead th span { display: block; font-weight: normal; font-size: 0.85em; }
td.casa { background: #eef4ff; }
td.riposo { background: #eee; }
@page { size: A4; margin: 15mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  section.tabella { break-before: page; }
  div.griglia { overflow: visible; break-inside: avoid; }
  thead { display: table-header-group; }
  tr { break-inside: avoid; }
  td.casa, td.riposo { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
)";

// Writer for a single page: it is built, asked once for its text and dropped. The methods share
// html_ and append in page order, so calling them in another order moves the parts of the page.
class HtmlPage {
public:
    HtmlPage(const season::Season& season, const HtmlAdditions& additions)
        : season_(season), additions_(additions), grid_(season) {}

    // Hands its buffer away at the end, so a second call on the same object would not start from a
    // known string. The stamp is the finished text of the moment the page was generated, and goes
    // into the details.
    std::string Write(std::string_view stamp) {
        html_.append("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
                     "<title>");
        // The caller's title replaces only the window's title; the heading in the body still comes
        // from PrintTitle. It is plain text, escaped here, unlike the other strings of the
        // additions that are markup.
        Text(additions_.title.empty() ? PrintTitle(season_) : additions_.title);
        html_.append("</title>\n<style>");
        html_.append(kStyle);
        // Placed after the page's own rules, so that between selectors of equal weight the added
        // rule wins.
        html_.append(additions_.style);
        html_.append("</style>\n</head>\n<body>\n");
        html_.append(additions_.opening);
        Details(stamp);
        html_.append(additions_.afterDetails);
        Matchdays();
        Grid();
        html_.append("</body>\n</html>\n");
        return std::move(html_);
    }

private:
    void Details(std::string_view stamp) {
        html_.append("<header>\n<h1>");
        Text(PrintTitle(season_));
        html_.append("</h1>\n");
        if (const auto notice = IncompleteNotice(season_)) {
            html_.append("<p><strong>");
            Text(*notice);
            html_.append("</strong></p>\n");
        }
        html_.append("<dl class=\"dettagli\">\n");
        for (const DetailRow& row : ChampionshipDetails(season_, stamp)) {
            html_.append("<dt>");
            Text(row.label);
            html_.append("</dt><dd>");
            Text(row.value);
            html_.append("</dd>\n");
        }
        html_.append("</dl>\n</header>\n");
        Teams();
    }

    // Every team with the number the grid gives it.
    void Teams() {
        html_.append("<h2>");
        html_.append(kTeamsTitle);
        html_.append("</h2>\n<ol class=\"squadre\">\n");
        // The list prints no number itself: the browser counts the items from 1, so team 0 shows
        // as 1. Skipping or sorting teams here would shift every number after the change.
        for (std::int32_t team = 0; team < season_.TeamCount(); ++team) {
            html_.append("<li>");
            const auto link = static_cast<std::size_t>(team);
            // The links may be fewer than the teams, or none. With 3 links and 4 teams, team 3
            // fails 3 < 3 and gets its plain name, as does a team whose link is empty.
            if (link < additions_.teamLinks.size() && !additions_.teamLinks[link].empty()) {
                html_.append("<a href=\"");
                // Escaping also turns quotes into references, so an address holding one cannot end
                // the href attribute early.
                Text(additions_.teamLinks[link]);
                html_.append("\">");
                Name(team);
                html_.append("</a>");
            } else {
                Name(team);
            }
            html_.append("</li>\n");
        }
        html_.append("</ol>\n");
    }

    void Matchdays() {
        html_.append("<h2>");
        html_.append(kMatchdaysTitle);
        html_.append("</h2>\n<div class=\"giornate\">\n");
        for (const season::SeasonMatchday& matchday : season_.matchdays) {
            // Opens a section that stays open through the matches and the resting team, until the
            // closing tag at the end of this loop's body.
            Heading(matchday.number, matchday.leg);
            html_.append("<ul class=\"partite\">\n");
            for (const season::Fixture& match : matchday.matches) {
                html_.append("<li>");
                Name(match.sides.home);
                html_.append(kMatchSeparator);
                Name(match.sides.away);
                MatchDetails(match);
                html_.append("</li>\n");
            }
            html_.append("</ul>\n");
            if (matchday.resting != kNoTeam) {
                html_.append("<p class=\"riposa\">");
                html_.append(kRestingLabel);
                Name(matchday.resting);
                html_.append("</p>\n");
            }
            html_.append("</section>\n");
        }
        // The matchday that failed is not among those in the list, so it gets a block of its own
        // after them, with the error line in place of matches. Its number and leg come from the
        // season's failure fields.
        if (!season_.Complete()) {
            Heading(season_.failedDay, season_.failedLeg);
            html_.append("<p class=\"errore\">");
            html_.append(kFailedMatchday);
            html_.append("</p>\n</section>\n");
        }
        html_.append("</div>\n");
    }

    // The match's own day and time in brackets, and its ground under it.
    void MatchDetails(const season::Fixture& match) {
        if (const auto note = MatchNote(season_, match)) {
            html_.append(" (");
            Text(*note);
            html_.push_back(')');
        }
        if (!match.Ground().empty()) {
            html_.append("<br/><small><bdi>");
            Text(match.Ground());
            html_.append("</bdi></small>");
        }
    }

    // Opens the matchday's section, left for the caller to close.
    void Heading(std::int32_t number, Leg leg) {
        html_.append("<section class=\"giornata\">\n<h3>");
        Text(MatchdayHeading(number, leg, season_.TwoLegs()));
        html_.append("</h3>\n");
        if (const auto when = MatchdayWhen(season_, number)) {
            html_.append("<p class=\"data\">");
            Text(*when);
            html_.append("</p>\n");
        }
    }

    void Grid() {
        // A season that failed on its first matchday has no columns to show. Leaving before the
        // section opens also spares the printout a page with only a title, as section.tabella
        // starts a new one.
        if (season_.matchdays.empty()) {
            return;
        }
        html_.append("<section class=\"tabella\">\n<h2>");
        html_.append(kGridTitle);
        html_.append("</h2>\n<p>");
        Text(kGridLegend);
        html_.append("</p>\n");
        for (const MatchdaySpan& span : BalancedSpans(season_.matchdays.size(), kGridColumns)) {
            GridPart(span);
        }
        html_.append("</section>\n");
    }

    // One complete table for a run of matchdays, with the team column repeated so that each part
    // can be read alone. A span is a first position and a count: first 13 and count 13 cover
    // positions 13 to 25.
    void GridPart(const MatchdaySpan& span) {
        html_.append("<div class=\"griglia\">\n<table>\n<thead>\n<tr><th>");
        html_.append(kGridTeamHeading);
        html_.append("</th>");
        for (std::size_t index = span.first; index < span.first + span.count; ++index) {
            // The position in the list and the matchday's number are different things: the heading
            // shows the number, while the cells below look fixtures up by position.
            const std::int32_t number = season_.matchdays[index].number;
            html_.append("<th>");
            html_.append(std::to_string(number));
            if (const auto date = MatchdayShortDate(season_, number)) {
                html_.append("<span>");
                Text(*date);
                html_.append("</span>");
            }
            html_.append("</th>");
        }
        html_.append("</tr>\n</thead>\n<tbody>\n");
        for (const std::int32_t team : season_.GridTeams()) {
            html_.append("<tr><th><bdi>");
            Text(NumberedTeam(season_, team));
            html_.append("</bdi></th>");
            for (std::size_t index = span.first; index < span.first + span.count; ++index) {
                const season::TeamFixture fixture = grid_.Fixture(team, index);
                // The rest is tested first, because without an opponent the home flag says
                // nothing. An away cell gets a class too, though the page's own sheet has no rule
                // for it and leaves it unshaded.
                html_.append(fixture.opponent == kNoTeam ? "<td class=\"riposo\">"
                             : fixture.home              ? "<td class=\"casa\">"
                                                         : "<td class=\"trasferta\">");
                // Appended without escaping, so FixtureCell must go on returning text free of
                // markup characters; a cell that came to hold a name would have to go through
                // Text.
                html_.append(FixtureCell(season_, fixture));
                html_.append("</td>");
            }
            html_.append("</tr>\n");
        }
        html_.append("</tbody>\n</table>\n</div>\n");
    }

    // A team's name in its own direction, so an Arabic or Hebrew name keeps
    // "Casa - Trasferta" in reading order.
    void Name(std::int32_t team) {
        html_.append("<bdi>");
        Text(season_.Name(team));
        html_.append("</bdi>");
    }

    void Text(std::string_view text) { AppendHtmlText(html_, text); }

    // Both are references to the caller's objects, which must outlive the page; the empty
    // additions of the shorter overload last until its return expression is done.
    const season::Season& season_;
    const HtmlAdditions& additions_;
    FixtureGrid grid_;
    std::string html_;
};

}  // namespace

CalendarText HtmlCalendar(const season::Season& season, const RunContext& context) {
    return HtmlCalendar(season, context, HtmlAdditions{});
}

CalendarText HtmlCalendar(const season::Season& season, const RunContext& context,
                          const HtmlAdditions& additions) {
    // An incomplete season still gives a page, with the matchdays placed so far; the flag beside
    // the text tells the caller which of the two it has.
    return {HtmlPage(season, additions).Write(ItalianDateTime(context.generated)),
            season.Complete()};
}

}  // namespace sferandi::outputs
