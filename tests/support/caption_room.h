// The room a caption takes in its control, as Qt lays it out with the control's own font: what
// the caption test of every window and the tests of texts a window writes later both measure.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace testsupport {

// `extra` is the room the control keeps beside its caption (a button's edge, a box's square).
inline QSize CaptionRoom(const QWidget& control, const QString& text, bool wrap, int extra) {
    QFontMetrics metrics(control.font());
    const int flags = Qt::TextShowMnemonic | (wrap ? Qt::TextWordWrap : 0);
    QRect room(0, 0, std::max(1, control.width() - extra), 100000);
    QRect used = metrics.boundingRect(room, flags, text);
    // One line is cut only where its letters are: the line's leading below them may overhang.
    int height =
        used.height() > metrics.height() ? used.height() : metrics.tightBoundingRect(text).height();
    return QSize(used.width() + extra, height);
}

inline bool CaptionFits(const QWidget& control, const QString& text, bool wrap, int extra) {
    QSize needed = CaptionRoom(control, text, wrap, extra);
    return needed.width() <= control.width() && needed.height() <= control.height();
}

// A label's caption as it shows it now.
inline bool CaptionFits(const QLabel& label) {
    return CaptionFits(label, label.text(), label.wordWrap(), 0);
}

}  // namespace testsupport
