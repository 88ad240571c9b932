// The pictures and texts compiled into the program, read back through their
// resource aliases the way the windows read them, and the scalable icon that
// is installed beside them.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cctype>
#include <ostream>
#include <string>

#ifndef SFERANDI_CONFIGURED_LICENCE
#error "SFERANDI_CONFIGURED_LICENCE must be defined by the build"
#endif

namespace {

// The About window's pictures; the icon is tested with the windows
// (tests/ui/ProgramIconTest.cpp).
struct Picture {
    const char* alias;
    int width;
    int height;
    int paletteSize;
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.alias; }

const Picture kPictures[] = {
    {":/logo.bmp", 32, 32, 256},
    {":/mark.bmp", 30, 16, 16},
};

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsWithItsSizeAndColours) {
    const Picture& want = GetParam();
    const QImage image(QString::fromLatin1(want.alias));
    ASSERT_FALSE(image.isNull()) << want.alias << " is missing or unreadable";
    EXPECT_EQ(image.width(), want.width);
    EXPECT_EQ(image.height(), want.height);
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), want.paletteSize);
}

// ":/logo.bmp" is named logo_bmp.
std::string pictureName(const ::testing::TestParamInfo<Picture>& info) {
    std::string name;
    for (const char* c = info.param.alias + 2; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureTest, ::testing::ValuesIn(kPictures), pictureName);

QByteArray readResource(const char* alias) {
    QFile file(QString::fromLatin1(alias));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The scalable icon is installed for the desktop, not compiled in.
TEST(ScalableIcon, IsTheSvgDrawing) {
    const QByteArray svg = readResource(SFERANDI_SCALABLE_ICON);
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 256 256\""));
}

// The licence compiled in is the configured file, byte for byte, which
// check_licence.py holds to its line plan.
TEST(LicenceText, IsTheConfiguredFile) {
    QFile configured(QStringLiteral(SFERANDI_CONFIGURED_LICENCE));
    ASSERT_TRUE(configured.open(QIODevice::ReadOnly)) << SFERANDI_CONFIGURED_LICENCE;
    const QByteArray data = readResource(":/Licenza.txt");
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(data.toStdString(), configured.readAll().toStdString());
}

TEST(DisclaimerText, IsOneItalianSentence) {
    const QByteArray data = readResource(":/disclaimer.txt");
    const QString text = QString::fromUtf8(data).trimmed();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_FALSE(text.contains(QLatin1Char('@'))) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << qPrintable(text);
}

}  // namespace
