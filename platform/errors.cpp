/*
 * Turns the error family into text: it builds each error's technical message from its parts, maps
 * archive causes and errno values to German user texts, and chooses the line an error box shows
 * for any caught exception. FormatExceptionText tries three sources in order: the system text of a
 * file error that carries an errno, then the error's own UserText, then a fixed fallback.
 */
#include "platform/errors.h"

#include <cerrno>

namespace riz {

// The base message is built before path_ is initialized, so path is still whole when it is read
// here. For example, userText "Zugriff verweigert." with path "a.txt" gives "Zugriff verweigert.
// (a.txt)", and an empty path adds nothing.
FileError::FileError(std::string path, int osError, std::string userText)
    : Error(userText + (path.empty() ? "" : " (" + path + ")")), path_(std::move(path)),
      osError_(osError), userText_(std::move(userText)) {}

ArchiveError::ArchiveError(Cause cause, const std::string& detail)
    : Error(detail.empty() ? "archive error" : detail), cause_(cause) {}

std::string ArchiveError::UserText() const {
    switch (cause_) {
    case Cause::EndOfFile:
        return "Beim Lesen wurde das Ende der Datei unerwartet erreicht.";
    case Cause::BadIndex:
        return "Die Datei enthält einen ungültigen Verweis und kann nicht gelesen werden.";
    case Cause::BadClass:
        return "Die Datei enthält einen unbekannten Objekttyp und kann nicht gelesen werden.";
    case Cause::BadSchema:
        return "Die Datei enthält eine unbekannte Objektversion und kann nicht gelesen werden.";
    case Cause::ReadOnly:
        return "In ein Archiv, das gelesen wird, kann nicht geschrieben werden.";
    case Cause::WriteOnly:
        return "Aus einem Archiv, das geschrieben wird, kann nicht gelesen werden.";
    // Generic and any value outside the enumeration end in the general format text below.
    case Cause::Generic:
        break;
    }
    return "Die Datei hat ein ungültiges Format.";
}

std::string SystemErrorText(int osError) {
    switch (osError) {
    case ENOENT:
        return "Das System kann die angegebene Datei nicht finden.";
    case ENOTDIR:
        return "Das System kann den angegebenen Pfad nicht finden.";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert.";
    case EROFS:
        return "Das Medium ist schreibgeschützt.";
    case ENOSPC:
        return "Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft.";
    case EISDIR:
        return "Der angegebene Name ist ein Ordner.";
    case EEXIST:
        return "Die Datei ist bereits vorhanden.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
    case EIO:
        return "Beim Zugriff auf den Datenträger ist ein Fehler aufgetreten.";
    case EFBIG:
        return "Die Datei ist zu groß.";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird von einem anderen Prozess verwendet.";
    // Any other code gives an empty string.
    default:
        return {};
    }
}

std::string FormatExceptionText(const std::exception& e) {
    if (const auto* file = dynamic_cast<const FileError*>(&e); file && file->OsError() != 0)
        return SystemErrorText(file->OsError()) + " (Systemfehler " +
               std::to_string(file->OsError()) + ")";
    // Exceptions not derived from Error, and errors whose text is empty such as UserAbort, end in
    // the fixed fallback.
    std::string text;
    if (const auto* error = dynamic_cast<const Error*>(&e))
        text = error->UserText();
    if (text.size() > 512)
        text.resize(512);
    return text.empty() ? "Unbekannter Fehler" : text;
}

} // namespace riz
