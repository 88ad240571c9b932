#pragma once

// Writing the league's website into a folder: each file whole or not at
// all, and nothing in the folder but the site's own files touched.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "SiteFiles.h"

namespace sferandi::outputs {

struct SiteFolderFault {
    std::string file;    // the site's file that was not written; empty: the folder
    std::string reason;  // starting in lower case, as FileAccessFault's
};

// Makes `folder` (and the folders above it) when it is not there, then
// writes `files` in their order, each through the season library's atomic
// writer, so that a failure leaves every file either as it was or whole.
// Refuses a `folder` that is there but is not a folder (a link to one will
// do). Files of the folder that are not the site's are left alone, and
// nothing is ever removed. Stops at the first file not written and says
// which and why.
std::optional<SiteFolderFault> WriteSiteFolder(const std::filesystem::path& folder,
                                               std::span<const SiteFile> files);

// The fault in one Italian sentence, for a folder given as `folderText`:
// Il file "bari.ics" nella cartella del sito "sito" non si può scrivere:
// il disco è pieno.
std::string SiteFolderMessage(std::string_view folderText, const SiteFolderFault& fault);

}  // namespace sferandi::outputs
