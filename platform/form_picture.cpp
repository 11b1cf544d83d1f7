// Window backgrounds, painted through the window's palette.
#include "platform/form_picture.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QVariant>

#include "platform/picture.h"
#include "platform/picture_button.h"

namespace pf {

namespace {

constexpr const char* kPictureProperty = "formPicture";
constexpr const char* kColourProperty = "formBackColor";

// The picture is laid on the colour once, at the window's size, so it never repeats as a tile.
// The palette's brush repeats its image beyond its size, so a window that grows (maximised, say)
// has its background laid afresh.
void Repaint(QWidget& form);

class GrowthWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize) return false;
        auto& form = static_cast<QWidget&>(*watched);
        QSize laid = form.palette().brush(QPalette::Window).textureImage().size();
        if (!FormPicture(form).isNull() &&
            (form.width() > laid.width() || form.height() > laid.height()))
            Repaint(form);
        return false;
    }
};

GrowthWatch& GrowthWatcher() {
    static GrowthWatch watcher;
    return watcher;
}

void Repaint(QWidget& form) {
    QColor colour = form.property(kColourProperty).value<QColor>();
    if (!colour.isValid()) colour = form.palette().color(QPalette::Window);
    QImage picture = form.property(kPictureProperty).value<QImage>();
    QPalette palette = form.palette();
    if (picture.isNull()) {
        palette.setBrush(QPalette::Window, colour);
    } else {
        QImage canvas(form.size().expandedTo(picture.size()), QImage::Format_RGB32);
        canvas.fill(colour);
        QPainter painter(&canvas);
        painter.drawImage(0, 0, picture);
        painter.end();
        // The brush carries the colour it was laid on, which the next laying (the window grown,
        // the picture replaced or cleared) reads as the window's own where no call set one: a
        // picture's brush tells black otherwise.
        QBrush laid(colour);
        laid.setTextureImage(canvas);
        palette.setBrush(QPalette::Window, laid);
        form.installEventFilter(&GrowthWatcher());
    }
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    form.update();
}

}  // namespace

void SetFormBackColor(QWidget& form, const QColor& colour) {
    form.setProperty(kColourProperty, colour);
    Repaint(form);
}

void SetFormPicture(QWidget& form, const QImage& picture) {
    form.setProperty(kPictureProperty, picture);
    Repaint(form);
}

bool LoadFormPicture(QWidget& form, std::string_view relativePath) {
    QImage picture = LoadPictureFile(relativePath);
    SetFormPicture(form, picture);
    return !picture.isNull();
}

QImage FormPicture(const QWidget& form) {
    return form.property(kPictureProperty).value<QImage>();
}

std::string ControlPicturePath(std::string_view formName, std::string_view controlName) {
    return "graphics\\forms\\" + std::string(formName) + "\\" + std::string(controlName) + ".png";
}

void LoadControlPictures(QWidget& form, std::string_view formName) {
    // The picture surfaces carry no meta-object of their own, so the kind is asked of C++.
    for (QWidget* child : form.findChildren<QWidget*>()) {
        auto* control = dynamic_cast<PictureSurface*>(child);
        if (!control || control->HasPicture() || dynamic_cast<PictureButton*>(control)) continue;
        const std::string name = control->objectName().toStdString();
        // The names are the program's own; one that could leave the folder is never read.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
            continue;
        QImage picture = LoadPictureFile(ControlPicturePath(formName, name));
        if (!picture.isNull()) control->SetPicture(picture);
    }
}

}  // namespace pf
