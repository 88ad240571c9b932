/*
 * Writes the site's files into a folder, making it first when needed, and words what went wrong. A
 * fault carries the file's name, or an empty one when the folder itself is at fault, and
 * SiteFolderMessage picks its sentence by that.
 */
#include "SiteFolder.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#include "AtomicFile.h"
#include "FileAccessFault.h"
#include "SeasonMessages.h"

namespace sferandi::outputs {

namespace {

// The folder itself, made when missing; a link to a folder is followed.
std::optional<SiteFolderFault> ReadyFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return std::nullopt;
        }
        return SiteFolderFault{{}, "esiste già e non è una cartella"};
    }
    // A missing folder is the one case to go on from; another error, such as a denied path, is
    // reported as it is.
    if (errno != ENOENT) {
        return SiteFolderFault{{}, season::SystemFault("non si può aprire", errno).reason};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return SiteFolderFault{{}, season::SystemFault("non si può creare", error.value()).reason};
    }
    return std::nullopt;
}

}  // namespace

std::optional<SiteFolderFault> WriteSiteFolder(const std::filesystem::path& folder,
                                               std::span<const SiteFile> files) {
    if (auto fault = ReadyFolder(folder)) {
        return fault;
    }
    // Stops at the first fault and leaves the files already replaced. With index.html last in the
    // list, a failure before it leaves the folder's earlier first page in place.
    for (const SiteFile& file : files) {
        if (const auto fault = season::WriteFileAtomically(folder / file.name, file.bytes)) {
            return SiteFolderFault{file.name, fault->reason};
        }
    }
    return std::nullopt;
}

std::string SiteFolderMessage(std::string_view folderText, const SiteFolderFault& fault) {
    const std::string folder = season::Quoted(folderText);
    if (fault.file.empty()) {
        return "La cartella del sito" + folder + " " + fault.reason + ".";
    }
    return "Il file" + season::Quoted(fault.file) + " nella cartella del sito" + folder + " " +
           fault.reason + ".";
}

}  // namespace sferandi::outputs
