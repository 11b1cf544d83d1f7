// The watch that ends the program once nothing is left on the screen to bring a window back.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/game_loop.h"
#include "platform/program.h"

// While it lives, watches the program's windows: when a close or a hide leaves none of them shown,
// the program ends through `end` (the teardown, which masks the sheets again). The judgement waits
// until the handling has returned to the loop that waits for events, as the program often hides
// one window and shows the next further on, a yield or another handler's run between them; and
// while a box or a menu is up, it waits for that to close. A minimised window is still on the
// screen.
class LastWindowWatch : public QObject {
public:
    explicit LastWindowWatch(std::function<void()> end = ShutdownGame);
    ~LastWindowWatch() override;
    LastWindowWatch(const LastWindowWatch&) = delete;
    LastWindowWatch& operator=(const LastWindowWatch&) = delete;

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void Judge();

    std::function<void()> end_;
    pf::LoopListener previous_;
    // For a hide that no handling's return to the loop follows: made by code no event started,
    // or the close of a box that kept the judgement open.
    QTimer atNextLoop_;
    // A window of the program went since the last judgement.
    bool pending_ = false;
};
