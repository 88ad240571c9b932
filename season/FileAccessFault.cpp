/*
 * Puts failed system calls and unsuitable file types into Italian clauses that can follow a colon
 * or a subject. SystemFault joins the caller's words to SystemErrorText, while NotRegularText
 * judges a mode already read, without going to the disk.
 */
#include "FileAccessFault.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace sferandi::season {

// Takes the number as an argument instead of reading errno, so the caller must pick it up before
// another call overwrites it.
std::string SystemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "il disco è pieno";
        case EDQUOT:
            return "lo spazio concesso sul disco è esaurito";
        case EACCES:
        case EPERM:
            return "permesso negato";
        case EROFS:
            return "il disco è di sola lettura";
        case EIO:
            return "il disco ha dato un errore di lettura o scrittura";
        case ENOENT:
            return "la cartella non esiste";
        case ENOTDIR:
            return "una parte del percorso non è una cartella";
        case EISDIR:
            return "è una cartella";
        case ENAMETOOLONG:
            return "il nome è troppo lungo";
        case ELOOP:
            return "il percorso ha troppi collegamenti simbolici";
        case EMFILE:
        case ENFILE:
            return "sono aperti troppi file";
        case ENOMEM:
            return "memoria esaurita";
        case EFBIG:
        case EOVERFLOW:
            return "il file è più grande di quanto il disco ammetta";
        case EBUSY:
        case ETXTBSY:
            return "il file è in uso";
        case EXDEV:
            return "il collegamento porta su un altro disco";
        case ENXIO:
        case ENODEV:
            return "il dispositivo non c'è";
        case EAGAIN:
            return "il file non è pronto";
        case ESTALE:
            return "il disco di rete non è più raggiungibile";
        default:
            // An error not listed keeps its number, the one clue left to its cause.
            return "errore di sistema numero " + std::to_string(errorNumber);
    }
}

FileAccessFault SystemFault(std::string_view doing, int errorNumber) {
    // tooLarge keeps its default of false, even for EFBIG: the flag concerns the reader's limit,
    // not the system's.
    return FileAccessFault{std::string(doing) + ": " + SystemErrorText(errorNumber)};
}

std::string NotRegularText(mode_t mode) {
    // The mode must carry the file type bits, as st_mode does; permission bits alone would fail
    // every test and reach the last line.
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "è una cartella, non un file";
    }
    if (S_ISFIFO(mode)) {
        return "è una pipe, non un file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "è un dispositivo, non un file";
    }
    if (S_ISSOCK(mode)) {
        return "è un socket, non un file";
    }
    return "non è un file";
}

std::filesystem::path OsPath(const QString& path) {
    // encodeName gives the bytes Qt itself uses for file names, so both name the same file.
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace sferandi::season
