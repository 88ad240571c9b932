// Build tool: turns the description of an executable's version record into
// the C++ source that embeds the record in the executable.
//
//   sferandi-version-source <description> <output.cpp>

#include <QFile>
#include <QString>

#include <cstdio>

#include "SectionSource.h"
#include "VersionDescription.h"

namespace {

// Returns the exit status too, so that main can report and leave in one statement.
int Fail(const QString& message) {
    std::fprintf(stderr, "sferandi-version-source: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail(QStringLiteral("usage: sferandi-version-source <description> <output.cpp>"));
    const QString descriptionPath = QFile::decodeName(argv[1]);
    const QString outputPath = QFile::decodeName(argv[2]);

    QFile description(descriptionPath);
    if (!description.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1").arg(descriptionPath));
    QString error;
    // The parser sets error only when it returns nothing, so the text is used only in that branch.
    const auto resource = sferandi::version::ParseVersionDescription(description.readAll(), &error);
    if (!resource) return Fail(QStringLiteral("%1: %2").arg(descriptionPath, error));
    // The record is complete before the output is opened: a faulty description leaves an earlier
    // output file as it was, not truncated.
    const auto record = sferandi::version::BuildVersionRecord(*resource);
    if (!record) return Fail(QStringLiteral("%1: the entries exceed a version record's 64 KiB").arg(descriptionPath));

    QFile output(outputPath);
    // The tests run in order and stop at the first failure. QFile buffers what it writes, so a
    // full disk may show only at the flush.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(sferandi::version::SectionSource(*record)) < 0 || !output.flush())
        return Fail(QStringLiteral("cannot write %1").arg(outputPath));
    return 0;
}
