// The money games on the real game window: the own player on a games tile, the program's random
// fractions fixed by the test, small coloured pictures for the reels, the lever and the rocks,
// and helpers that read what a round wrote and sent.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/content.h"
#include "core/maps.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "support/play_fixture.h"

namespace testsupport {

class GameFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        CurrentMap.Tile(10, 6).Type = kTileGamble;
        std::filesystem::path graphics = folder_.Path() / "graphics";
        for (int face = 1; face <= 9; ++face)
            WritePicture(graphics / ("Slot" + std::to_string(face) + ".bmp"), FaceColour(face));
        WritePicture(graphics / "bar.bmp", kLeverUp);
        WritePicture(graphics / "bar2.bmp", kLeverDown);
        WritePicture(graphics / "rock.bmp", kRock);
        WritePicture(graphics / "ball.bmp", kBall);
        pf::SetRndSource([this] {
            if (draws_.empty()) {
                ADD_FAILURE() << "the program drew more numbers than the test fixed";
                return 0.0;
            }
            double fraction = draws_.front();
            draws_.pop_front();
            return fraction;
        });
    }

    void TearDown() override {
        pf::SetRndSource(nullptr);
        PlayFixture::TearDown();
    }

    static inline const QColor kLeverUp{200, 200, 0};
    static inline const QColor kLeverDown{0, 200, 200};
    static inline const QColor kRock{120, 120, 120};
    static inline const QColor kBall{250, 250, 250};
    static QColor FaceColour(int face) { return QColor(20 * face, 100, 255 - 20 * face); }

    static void WritePicture(const std::filesystem::path& path, const QColor& colour) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(QString::fromStdString(path.string()), "BMP");
    }

    static QColor Shown(const pf::PictureSurface& picture) {
        return picture.HasPicture() ? QColor(picture.Picture().pixel(0, 0)) : QColor();
    }

    // The fractions the program's next draws return: a value v of count equal chances is the
    // middle of its share of [0, 1).
    void Draw(std::initializer_list<double> fractions) {
        draws_.insert(draws_.end(), fractions.begin(), fractions.end());
    }
    void DrawValues(std::initializer_list<int> values, int count) {
        for (int v : values) draws_.push_back((v - 0.5) / count);
    }
    std::size_t DrawsLeft() const { return draws_.size(); }

    // Gold carried in a slot: an item of the currency type holding that many coins.
    static void Carry(long slot, std::int32_t coins, long item = 1) {
        Items(item).Type = kItemCurrency;
        Own().Inventory(slot).ItemNum = static_cast<std::int16_t>(item);
        Own().Inventory(slot).Value = coins;
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // What a round added to the chat box and the wire since the mark.
    void Mark() {
        chatMark_ = ChatLines().size();
        sentMark_ = server_.ReceivedCount();
    }
    std::vector<ChatLine> NewChat() {
        std::vector<ChatLine> lines = ChatLines();
        return {lines.begin() + static_cast<long>(chatMark_), lines.end()};
    }
    std::vector<std::string> NewSent(std::size_t expected) {
        std::vector<std::string> sent = Sent(sentMark_ + expected);
        return {sent.begin() + static_cast<long>(sentMark_), sent.end()};
    }

    std::deque<double> draws_;
    std::size_t chatMark_ = 0;
    std::size_t sentMark_ = 0;
};

}  // namespace testsupport
