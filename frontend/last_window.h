// The watch that ends the program once nothing is left on the screen to bring a window back.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/game_loop.h"

// While it lives, watches every window of the program: when a close or a hide leaves no window
// shown, the program ends through `end` (the teardown, which masks the sheets again). A close is
// looked at once its handling has returned, as the window may have stayed open; a hide once the
// handling that hid it has returned, as the program often hides one window and then shows the
// next, a yield between them. A minimised window is still on the screen.
class LastWindowWatch : public QObject {
public:
    explicit LastWindowWatch(std::function<void()> end = ShutdownGame);
    ~LastWindowWatch() override;
    LastWindowWatch(const LastWindowWatch&) = delete;
    LastWindowWatch& operator=(const LastWindowWatch&) = delete;

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void Judge();
    void EndWhenNoneShown();

    std::function<void()> end_;
    QTimer judge_;
    // The depth of handling at which the first window hidden since the last judgement was hidden;
    // 0 while none waits to be judged.
    int hiddenAt_ = 0;
};
