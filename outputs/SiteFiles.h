#pragma once

// The league's website as a folder of files, each made by the writers of
// the calendar: index.html (the whole calendar and what to download), a
// page and a calendar file per club, the whole calendar's calendar file
// and its PDF. Every link is relative, so the folder works uploaded as it
// is, and a phone can subscribe to any of its .ics addresses.

#include <QByteArray>
#include <string>
#include <vector>

#include "RunContext.h"
#include "Season.h"
#include "SiteNameMemory.h"

namespace sferandi::outputs {

struct SiteFile {
    std::string name;  // within the folder: no path separator, no leading dot
    QByteArray bytes;
};

// Every file of the site, index.html last, so that when they are written in
// this order the first page links only to files already there. The club
// files are named by ClubFileStems, keeping the names `kept` (what the
// folder remembers) gives each club, and the site's memory of them, with
// those of `kept`, comes just before index.html (kSiteNamesFile). A season
// without dates has no calendar file, and its pages say so. The PDF is the
// calendar print, whatever the context's print; it needs a
// QGuiApplication. The same season, context and memory give the same bytes.
std::vector<SiteFile> SiteFiles(const season::Season& season, const RunContext& context,
                                const SiteNameMemory& kept = {});

}  // namespace sferandi::outputs
