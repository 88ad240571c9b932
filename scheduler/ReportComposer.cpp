/*
 * Turns a calendar's data into the Italian text report, handing finished lines one at a time to a
 * sink. Fixed texts go straight through, while lines with names or numbers are first built in a
 * shared buffer that the next such line overwrites, so the sink must have taken the text by the
 * time Append returns. The header comes first because it also stores the two choices that later
 * calls read: whether matchdays name their leg, and which team the summary is narrowed to.
 */
#include "ReportComposer.h"

#include "AppendNumber.h"
#include "CalendarNames.h"
#include "IndexAt.h"

namespace sferandi {

ReportComposer::ReportComposer(LineSink& sink, std::span<const std::string> names)
    : sink_(sink), names_(names) {
    // Only a starting size: a longer line makes the buffer grow, and later assigns reuse that
    // room.
    line_.reserve(128);
}

void ReportComposer::Header(const ReportHeader& header) {
    sink_.Clear();
    Line(kSeparator);
    Line(header.stamp);
    Line(kSeparator);
    Line("");
    if (!header.name.empty()) {
        Labelled("Campionato: ", header.name);
    }
    // The count is the size of the names span, not a field of the plan, so the span must hold
    // exactly the league's teams.
    Labelled("Numero squadre: ", static_cast<std::int32_t>(names_.size()));
    Labelled("Numero totale partite: ", header.plan.matchCount);
    Labelled("Numero giornate: ", header.plan.matchdayCount);
    Labelled("Numero partite per giornata: ", header.matchesPerMatchday);
    if (header.plan.Extended()) {
        Labelled("Metodo: ", MethodTitle(header.plan.method));
        Labelled("Girone: ", ReturnLegTitle(header.plan.returnLeg));
    }
    if (header.onlyTeam) {
        Labelled("Squadra: ", Name(*header.onlyTeam));
    }
    if (header.drawSeed) {
        // The 64-bit seed goes in as text because the numeric overload takes 32 bits; the
        // temporary string lives until the call returns.
        Labelled("Sorteggio: seme ", std::to_string(*header.drawSeed));
    }
    // The published table, plain or with the venues swapped, is what the
    // method always gave; only a table read backwards is named.
    if (header.plan.method == Method::kBerger && header.numbering.roundsReversed) {
        Line(header.numbering.venuesSwapped
                 ? "Tabella: dall'ultimo turno al primo, casa e trasferta scambiate"
                 : "Tabella: dall'ultimo turno al primo");
    }
    namesLegs_ = header.plan.returnLeg != ReturnLeg::kNone;
    onlyTeam_ = header.onlyTeam;
}

void ReportComposer::OpenMatchday(std::int32_t day, Leg leg,
                                  std::optional<std::string_view> dateLine) {
    Line("");
    Line(kSeparator);
    line_.assign("Giornata: ");
    AppendNumber(line_, day);
    if (namesLegs_) {
        line_.append(" (");
        line_.append(LegName(leg));
        line_.push_back(')');
    }
    sink_.Append(line_);
    if (dateLine) {
        Line(*dateLine);
    }
}

void ReportComposer::Match(MatchSides sides, std::string_view note) {
    line_.assign(Name(sides.home));
    line_.append(" - ");
    line_.append(Name(sides.away));
    if (!note.empty()) {
        line_.append(" (");
        line_.append(note);
        line_.push_back(')');
    }
    sink_.Append(line_);
}

void ReportComposer::Resting(std::int32_t team) { Labelled("Riposa: ", Name(team)); }

void ReportComposer::CloseMatchday() { Line(kSeparator); }

// Writes its own closing separator, so CloseMatchday is not called after it.
void ReportComposer::Failure() {
    Line("");
    Line(kSeparator);
    Line("ERRORE");
    Line(kSeparator);
}

void ReportComposer::Summary(std::span<const TeamVenues> venues, std::int32_t totalBreaks) {
    Line("");
    Line(kSeparator);
    Line("Riepilogo per squadra");
    Line(kSeparator);
    for (std::size_t team = 0; team < venues.size(); ++team) {
        // Teams are matched by position, so the span stays full even when narrowed: for team 3, a
        // span of one entry would print no team line.
        if (onlyTeam_ && At(*onlyTeam_) != team) {
            continue;
        }
        // "Atalanta: casa 4, trasferta 3, riposi 0, break 1, serie massima 2".
        const TeamVenues& counts = venues[team];
        line_.assign(names_[team]);
        line_.append(": casa ");
        AppendNumber(line_, counts.home);
        line_.append(", trasferta ");
        AppendNumber(line_, counts.away);
        line_.append(", riposi ");
        AppendNumber(line_, counts.rests);
        line_.append(", break ");
        AppendNumber(line_, counts.breaks);
        line_.append(", serie massima ");
        AppendNumber(line_, counts.longestRun);
        sink_.Append(line_);
    }
    // One team's breaks say nothing of the league's total.
    if (!onlyTeam_) {
        Labelled("Break in totale: ", totalBreaks);
    }
    Line(kSeparator);
}

void ReportComposer::Line(std::string_view text) { sink_.Append(text); }

void ReportComposer::Labelled(std::string_view label, std::int32_t number) {
    line_.assign(label);
    AppendNumber(line_, number);
    sink_.Append(line_);
}

// The text must not be a view into the buffer, which the assign overwrites before the append reads
// it.
void ReportComposer::Labelled(std::string_view label, std::string_view text) {
    line_.assign(label);
    line_.append(text);
    sink_.Append(line_);
}

// The index is not checked: it must run from 0 to one less than the number of names.
std::string_view ReportComposer::Name(std::int32_t team) const { return names_[At(team)]; }

}  // namespace sferandi
