/*
 * Makes the site's files in memory as names and bytes; nothing is written to disk here. Site first
 * settles one file stem per team, and from these come the file names, the links between pages and
 * the memory of names. Files() then paints the PDF while a second thread makes the club pages and
 * calendar files from its own copy of the season, and adds the memory and the index page once both
 * are done. The pages share one path: Navigation builds the box of links, and Page hands it to
 * HtmlCalendar with the style and the team links.
 */
#include "SiteFiles.h"

#include <QTimeZone>
#include <future>
#include <optional>

#include "HtmlCalendar.h"
#include "HtmlText.h"
#include "IcsCalendar.h"
#include "DateText.h"
#include "PdfCalendar.h"
#include "PrintedTexts.h"
#include "SiteChanges.h"
#include "SiteFileNames.h"

namespace sferandi::outputs {

namespace {

// Rules for the markup added to the calendar's page: the box of links, the section of changes and
// the linked team names. The box is hidden in print, where its links are of no use.
constexpr std::string_view kSiteStyle = R"(nav.sito { margin: 0 0 1.2em; padding: 0.5em 0.9em; background: #f2f5f8; border: 1px solid #c8d0da; }
nav.sito p { margin: 0.35em 0; }
nav.sito ul { margin: 0.35em 0; padding-left: 1.3em; }
nav.sito p.squadra { font-size: 1.3em; font-weight: bold; }
section.variazioni { margin: 1.2em 0; padding: 0.1em 0.9em 0.4em; border-left: 4px solid #c0392b; background: #fdf3f2; }
section.variazioni h3 { font-size: 1em; margin: 0.7em 0 0.2em; }
ul.variazioni { margin: 0.2em 0; padding-left: 1.3em; }
ol.squadre a { color: inherit; }
@media print { nav.sito { display: none; } }
)";

constexpr std::string_view kSubscribeHint =
    "Per avere ogni variazione sul telefono senza scaricare di nuovo, aggiungere "
    "l'indirizzo del file .ics nel calendario del telefono come calendario a cui "
    "iscriversi, invece di importarlo.";
constexpr std::string_view kNoDatesNotice =
    "Le giornate non hanno ancora date: i file .ics per il calendario del telefono "
    "arriveranno quando le date saranno fissate.";

std::string FileName(std::string_view stem, std::string_view extension) {
    return std::string(stem) + "." + std::string(extension);
}

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// The markup of the site's box at the top of each page, built a piece at a
// time with every text escaped.
class Navigation {
public:
    Navigation& Open() {
        html_.append("<nav class=\"sito\">\n");
        return *this;
    }
    Navigation& Paragraph(std::string_view text, std::string_view cssClass = {}) {
        // The class name goes in as it is, without escaping, so it must be a fixed word of the
        // code, never a text from the season.
        html_.append(cssClass.empty() ? "<p>" : "<p class=\"" + std::string(cssClass) + "\">");
        AppendHtmlText(html_, text);
        html_.append("</p>\n");
        return *this;
    }
    Navigation& LinkParagraph(std::string_view href, std::string_view text) {
        html_.append("<p>");
        Link(href, text);
        html_.append("</p>\n");
        return *this;
    }
    Navigation& OpenList() {
        html_.append("<ul>\n");
        return *this;
    }
    Navigation& Item(std::string_view href, std::string_view text) {
        html_.append("<li>");
        Link(href, text);
        html_.append("</li>\n");
        return *this;
    }
    Navigation& CloseList() {
        html_.append("</ul>\n");
        return *this;
    }
    // Moves the markup out, so this is the last call on the object. Calls must pair up as the tags
    // do: Open first, CloseList after OpenList, Close at the end.
    std::string Close() {
        html_.append("</nav>\n");
        return std::move(html_);
    }

private:
    void Link(std::string_view href, std::string_view text) {
        html_.append("<a href=\"");
        AppendHtmlText(html_, href);
        html_.append("\">");
        AppendHtmlText(html_, text);
        html_.append("</a>");
    }

    std::string html_;
};

// Lives for one call of SiteFiles. Its fields are settled in the constructor and not changed
// afterwards, which is what lets two threads read them without a lock.
class Site {
public:
    Site(const season::Season& season, const RunContext& context, const SiteNameMemory& kept)
        : season_(season),
          context_(context),
          kept_(kept),
          stems_(ClubFileStems(season.teams, season.clubIds, kept)),
          phoneFiles_(season.dates.has_value()) {
        // Changes this object's own copy, not the caller's context, so that the PDF is the plain
        // calendar print whatever was chosen for the run.
        context_.print = PrintChoice{};
        for (const std::string& stem : stems_) {
            teamLinks_.push_back(FileName(stem, "html"));
        }
    }

    // The PDF takes about as long as every other file together: it is
    // painted on the calling thread (the window's, where painting belongs)
    // while another thread writes the clubs' files and the calendar file
    // from a copy of the season with a time zone of its own, so that the
    // two threads share nothing they might change.
    std::vector<SiteFile> Files() {
        // Declared before `others` on purpose: the thread holds a reference to it, and locals go
        // in reverse order, so the future, which waits for its thread when destroyed, goes first.
        std::optional<season::Season> own = OwnCopy(season_);
        std::future<std::vector<SiteFile>> others;
        if (own) {
            others = std::async(std::launch::async,
                                [this, &own] { return CalendarFiles(*own, RunContext(context_)); });
        }
        QByteArray pdf;
        try {
            pdf = Bytes(PdfCalendar(season_, context_).text);
        } catch (...) {
            // The thread still reads `own` and this object, so it must end before they go. If it
            // failed too, its exception stays in the future and the PDF's is the one that reaches
            // the caller.
            if (others.valid()) {
                others.wait();
            }
            throw;
        }
        // get() waits for the thread and rethrows what it threw. Without a separate copy of the
        // season no thread was started, and the same files are made here, after the PDF.
        std::vector<SiteFile> files = others.valid() ? others.get() : CalendarFiles(season_, context_);
        files.push_back({FileName(kSiteCalendarStem, "pdf"), std::move(pdf)});
        files.push_back({std::string(kSiteNamesFile), SiteNamesBytes(Memory())});
        files.push_back({std::string(kSiteIndexPage), Bytes(IndexPage())});
        return files;
    }

private:
    // The season with its own time zone, the same zone made again; nothing
    // when it cannot be made again the same.
    static std::optional<season::Season> OwnCopy(const season::Season& season) {
        season::Season own = season;
        if (own.dates) {
            // Copying the season would leave both copies sharing the zone's data; building the
            // zone from its id gives one apart. An id that doesn't lead back to an equal zone
            // would change the times, so the copy is given up.
            const QTimeZone zone(own.dates->zone.id());
            if (!zone.isValid() || zone != own.dates->zone) {
                return std::nullopt;
            }
            own.dates->zone = zone;
        }
        return own;
    }

    // Each club's page and calendar file, then the whole calendar file.
    std::vector<SiteFile> CalendarFiles(const season::Season& season,
                                        const RunContext& context) const {
        std::vector<SiteFile> files;
        for (std::int32_t team = 0; team < season.TeamCount(); ++team) {
            // The narrowed season is still asked for its club by the whole season's index, so
            // `team` serves for the stem, the page and the name alike.
            const season::Season club = season::NarrowedTo(season, team);
            const std::string& stem = stems_[static_cast<std::size_t>(team)];
            files.push_back({FileName(stem, "html"), Bytes(ClubPage(club, team, context))});
            if (phoneFiles_) {
                files.push_back({FileName(stem, "ics"), Bytes(IcsCalendar(club, context).text)});
            }
        }
        if (phoneFiles_) {
            files.push_back({FileName(kSiteCalendarStem, "ics"),
                             Bytes(IcsCalendar(season, context).text)});
        }
        return files;
    }

    // What the folder remembers, with each club of the season as named now.
    SiteNameMemory Memory() const {
        // Starts from what was remembered, so that the stems of clubs no longer in the season stay
        // reserved, and a club that comes back finds its own again.
        SiteNameMemory memory = kept_;
        for (std::size_t team = 0; team < season_.clubIds.size() && team < stems_.size(); ++team) {
            // A club without an identity is not remembered: all such clubs would fall on the same
            // null key, each overwriting the last.
            if (!season_.clubIds[team].isNull()) {
                memory[season_.clubIds[team]] = stems_[team];
            }
        }
        return memory;
    }

    std::string IndexPage() const {
        Navigation navigation;
        navigation.Open().OpenList().Item(FileName(kSiteCalendarStem, "pdf"),
                                          "Il calendario da stampare (PDF)");
        if (phoneFiles_) {
            navigation.Item(FileName(kSiteCalendarStem, "ics"),
                            "Tutte le partite, per il calendario del telefono (.ics)");
        }
        navigation.CloseList().Paragraph(
            "Ogni squadra ha la sua pagina con le sue partite: si apre dal suo nome "
            "nell'elenco delle squadre.");
        PhoneNote(navigation);
        // The section of changes goes on the index page alone; club pages pass an empty text in
        // its place.
        return Page(season_, context_, navigation.Close(),
                    SiteChangesSection(season_, context_.noticeSince,
                                       ItalianDateTime(context_.generated)));
    }

    std::string ClubPage(const season::Season& club, std::int32_t team,
                         const RunContext& context) const {
        const std::string& name = club.Name(team);
        Navigation navigation;
        navigation.Open()
            .LinkParagraph(kSiteIndexPage, "Calendario completo del campionato")
            .Paragraph(name, "squadra")
            .OpenList();
        // The link is given under the same condition that makes the file in CalendarFiles, so no
        // page points to a missing .ics.
        if (phoneFiles_) {
            navigation.Item(FileName(stems_[static_cast<std::size_t>(team)], "ics"),
                            "Le partite di " + name + ", per il calendario del telefono (.ics)");
        }
        navigation.Item(FileName(kSiteCalendarStem, "pdf"), "Il calendario da stampare (PDF)")
            .CloseList();
        PhoneNote(navigation);
        // Tabs and bookmarks tell one club's page from another's.
        return Page(club, context, navigation.Close(), {},
                    name + " - " + std::string(PrintTitle(club)));
    }

    void PhoneNote(Navigation& navigation) const {
        navigation.Paragraph(phoneFiles_ ? kSubscribeHint : kNoDatesNotice);
    }

    std::string Page(const season::Season& shown, const RunContext& context, std::string opening,
                     std::string afterDetails = {}, std::string title = {}) const {
        HtmlAdditions additions;
        additions.title = std::move(title);
        additions.style = kSiteStyle;
        additions.opening = std::move(opening);
        additions.afterDetails = std::move(afterDetails);
        additions.teamLinks = teamLinks_;
        return HtmlCalendar(shown, context, additions).text;
    }

    // A reference, like `kept_`: both must outlive this object, as they do within the one call of
    // SiteFiles.
    const season::Season& season_;
    RunContext context_;
    const SiteNameMemory& kept_;
    // By team, in the order of the season's teams; `teamLinks_` follows the same order, with
    // "html" added.
    std::vector<std::string> stems_;
    std::vector<std::string> teamLinks_;
    // Whether the season has dates: decides together the .ics files, the links to them and which
    // note the pages show.
    bool phoneFiles_;
};

}  // namespace

std::vector<SiteFile> SiteFiles(const season::Season& season, const RunContext& context,
                                const SiteNameMemory& kept) {
    return Site(season, context, kept).Files();
}

}  // namespace sferandi::outputs
