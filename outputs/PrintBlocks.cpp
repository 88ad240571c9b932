/*
 * Turns season data into styled runs of text and places them on a PageFlow, singly or as matchday
 * blocks. MatchdayBlock and FailedMatchdayBlock only describe a block: paragraphs with runs,
 * indents and keepWithNext flags, their text still empty. PlaceBlock then wraps them to the
 * column, decides the breaks and moves the wrapped text onto the page. The flow's cursor is shared
 * by both ways of placing, so things land in the order they are placed.
 */
#include "PrintBlocks.h"

#include "MatchNotes.h"
#include "PrintedTexts.h"

namespace sferandi::outputs {

namespace {

QString Name(const season::Season& season, std::int32_t team) { return QUtf8(season.Name(team)); }

// The heading, and the date on its own line or beside it.
std::vector<Paragraph> Opening(const season::Season& season, std::int32_t number, Leg leg,
                               const PrintFonts& fonts, DatePlace place) {
    std::vector<Paragraph> block;
    block.push_back(
        {Runs(QUtf8(MatchdayHeading(number, leg, season.TwoLegs())), fonts.matchday), 0, true, {}});
    // A matchday without a date leaves just the heading, in either place. The date line is kept
    // with the next too, so heading, date and first match form one chain.
    if (place == DatePlace::kOwnLine) {
        if (const auto when = MatchdayWhen(season, number)) {
            block.push_back({Runs(QUtf8(*when), fonts.date), 0, true, {}});
        }
    } else if (const auto when = MatchdayShortWhen(season, number)) {
        // The reference into the block holds because nothing is added to the block while it is in
        // use.
        std::vector<TextRun>& heading = block.front().runs;
        heading.push_back({QStringLiteral("  "), fonts.date, false, true});
        heading.push_back({QUtf8(*when), fonts.date});
    }
    return block;
}

}  // namespace

std::vector<TextRun> Runs(const QString& text, const QFont& font) { return {TextRun{text, font}}; }

std::vector<TextRun> MatchRuns(const season::Season& season, const season::Fixture& match,
                               const QFont& font) {
    return {TextRun{Name(season, match.sides.home), font, true},
            TextRun{QUtf8(kMatchSeparator), font}, TextRun{Name(season, match.sides.away), font}};
}

std::vector<TextRun> NotedMatchRuns(const season::Season& season, const season::Fixture& match,
                                    const QFont& font) {
    // The note is a run of its own after the away name, so widths measured from MatchRuns do not
    // include it.
    std::vector<TextRun> runs = MatchRuns(season, match, font);
    if (const auto note = MatchNote(season, match)) {
        runs.push_back({QUtf8(" (" + *note + ")"), font});
    }
    return runs;
}

std::vector<TextRun> RestingRuns(const season::Season& season, std::int32_t team,
                                 const QFont& font) {
    return {TextRun{QUtf8(kRestingLabel), font, true}, TextRun{Name(season, team), font}};
}

std::vector<TextRun> NumberedNameRuns(const season::Season& season, std::int32_t team,
                                      const QFont& font) {
    return {TextRun{QStringLiteral("%1. ").arg(season.NumberOf(team)), font, true},
            TextRun{Name(season, team), font}};
}

qreal PlaceParagraph(PageFlow& flow, const std::vector<TextRun>& runs, qreal left, qreal width,
                     qreal indent) {
    // Wrapped before anything is taken from the flow, since the height is known only then. Unlike
    // PlaceBlock, this makes no check of its own for the room left.
    FlowedText text = FlowRuns(runs, width, indent, flow.Device(), &flow.Shapes());
    const qreal height = text.Height();
    const qreal top = flow.Take(height);
    flow.Page().flows.push_back({{left, top}, std::move(text)});
    return height;
}

// Consumes the block: each paragraph's text is moved onto the page, so a block can be placed only
// once.
void PlaceBlock(PageFlow& flow, std::vector<Paragraph>& block, const BlockStyle& style) {
    qreal total = style.ruleGap;
    for (Paragraph& paragraph : block) {
        // Wrapped once, at the current column's width less the paragraph's indent; the result is
        // used even if the block then moves to another column.
        paragraph.text = FlowRuns(paragraph.runs, flow.Width() - paragraph.indent,
                                  style.hangingIndent, flow.Device(), &flow.Shapes());
        total += paragraph.text.Height();
    }
    // At a column's top a block that is too tall stays and is broken below; moving on would only
    // leave an empty column.
    if (total > flow.Remaining() && !flow.AtColumnTop()) {
        flow.NextColumn();
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        Paragraph& paragraph = block[i];
        // A paragraph kept with the next goes with it to the next column.
        qreal needed = paragraph.text.Height();
        // Follows the chain of kept paragraphs. A heading of 10, a date of 5, a match of 6 and its
        // ground of 4 need 25 together. The bound on j covers a chain that reaches the block's
        // end.
        for (std::size_t j = i; j + 1 < block.size() && block[j].keepWithNext; ++j) {
            needed += block[j + 1].text.Height();
        }
        if (needed > flow.Remaining() && !flow.AtColumnTop()) {
            flow.NextColumn();
        }
        // Read before the text is moved away; the rule below needs it too.
        const qreal height = paragraph.text.Height();
        const qreal top = flow.Take(height);
        flow.Page().flows.push_back(
            {{flow.Left() + paragraph.indent, top}, std::move(paragraph.text)});
        if (i == 0 && style.ruleGap > 0) {
            // The rule runs through the middle of the gap: a heading 10 high placed at 100 with a
            // gap of 2 has its rule at 111, and the next paragraph starts at 112.
            const qreal y = top + height + style.ruleGap / 2;
            flow.Page().rules.emplace_back(flow.Left(), y, flow.Left() + flow.Width(), y);
            flow.Skip(style.ruleGap);
        }
    }
    // Left out of the total above, so a block that fits without this space is not sent to the next
    // column for it.
    flow.Skip(style.after);
}

std::vector<Paragraph> MatchdayBlock(const season::Season& season,
                                     const season::SeasonMatchday& matchday,
                                     const PrintFonts& fonts, qreal matchIndent,
                                     qreal groundIndent, DatePlace date) {
    std::vector<Paragraph> block = Opening(season, matchday.number, matchday.leg, fonts, date);
    for (const season::Fixture& match : matchday.matches) {
        // A match stays in one column with the ground under it.
        const std::string_view ground = match.Ground();
        block.push_back({NotedMatchRuns(season, match, fonts.match), matchIndent, !ground.empty(),
                         {}});
        if (!ground.empty()) {
            block.push_back({Runs(QUtf8(ground), fonts.date), groundIndent, false, {}});
        }
    }
    if (matchday.resting != kNoTeam) {
        block.push_back(
            {RestingRuns(season, matchday.resting, fonts.date), matchIndent, false, {}});
    }
    return block;
}

std::vector<Paragraph> FailedMatchdayBlock(const season::Season& season, const PrintFonts& fonts,
                                           qreal matchIndent, DatePlace date) {
    std::vector<Paragraph> block = Opening(season, season.failedDay, season.failedLeg, fonts, date);
    // The error line takes the place of the matches, and the heading's keepWithNext holds the two
    // together.
    block.push_back({Runs(QUtf8(kFailedMatchday), fonts.matchday), matchIndent, false, {}});
    return block;
}

}  // namespace sferandi::outputs
