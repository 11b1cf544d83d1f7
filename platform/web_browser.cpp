// The web controls: the browser's fetching and showing of pages, the movie and status panels.
#include "platform/web_browser.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <utility>

#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/text_codec.h"

namespace pf {

namespace {

constexpr qint64 kMaxBodyBytes = 2 * 1024 * 1024;
constexpr int kTimeoutMs = 20000;
// Enough for a site that moves its pages once or twice; a loop ends here.
constexpr int kMaxRedirects = 5;

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

// One manager for every browser. Its fetching thread must stop while the application object still
// exists: a fetch left running at the end of the program would otherwise look up a host after Qt's
// lookup pool is gone.
QNetworkAccessManager*& Manager() {
    static QNetworkAccessManager* manager = nullptr;
    return manager;
}

QNetworkAccessManager& Network() {
    QNetworkAccessManager*& manager = Manager();
    if (manager == nullptr) {
        manager = new QNetworkAccessManager;
        qAddPostRoutine([] {
            delete Manager();
            Manager() = nullptr;
        });
    }
    return *manager;
}

FetchGate& Gate() {
    static FetchGate gate;
    return gate;
}

enum class Kind { Html, Plain, Other };

Kind KindOf(const QString& mime) {
    if (mime.isEmpty() || mime == "text/html" || mime == "application/xhtml+xml") return Kind::Html;
    if (mime == "text/plain") return Kind::Plain;
    return Kind::Other;
}

// The body as text, in the character set the server names, else the one the page declares.
QString Decode(const QByteArray& body, const QString& charset) {
    QStringDecoder decoder = charset.isEmpty() ? QStringDecoder::decoderForHtml(body)
                                               : QStringDecoder(charset.toLatin1().constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QTextBrowser>(parent, name, x, y, width, height),
      maxBodyBytes_(kMaxBodyBytes),
      timeoutMs_(kTimeoutMs) {
    // Links are followed here, inside the control, and only to web addresses.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    StartNoTextDrag(*this);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { FollowLink(link); });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (reply_.isNull()) return;
        timedOut_ = true;
        reply_->abort();
    });
}

WebBrowser::~WebBrowser() {
    Abandon();
}

void WebBrowser::SetLimits(qint64 maxBodyBytes, int timeoutMs) {
    maxBodyBytes_ = maxBodyBytes;
    timeoutMs_ = timeoutMs;
}

bool WebBrowser::Navigate(std::string_view address) {
    std::string trimmed = rt::Trim(address);
    QUrl url(ToQt(trimmed));
    if (!IsWebAddress(url)) return false;
    location_ = trimmed;
    redirects_ = 0;
    Fetch(url);
    return true;
}

bool WebBrowser::KeepAddress(std::string_view address) {
    std::string trimmed = rt::Trim(address);
    if (!IsWebAddress(QUrl(ToQt(trimmed)))) return false;
    Abandon();
    location_ = trimmed;
    return true;
}

QVariant WebBrowser::loadResource(int, const QUrl&) {
    // Empty, not null: on a null answer the document would read local files itself.
    return QByteArray();
}

void WebBrowser::Abandon() {
    deadline_.stop();
    if (reply_.isNull()) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void WebBrowser::Fetch(const QUrl& url) {
    Abandon();
    current_ = url;
    tooLarge_ = false;
    timedOut_ = false;
    if (Gate() && !Gate()(url)) return ShowMessage("The server could not be reached.");
    QNetworkRequest request(url);
    // Every redirect is checked here: it must stay on the web and not go from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = Network().get(request);
    reply_ = reply;
    auto checkSize = [this, reply] {
        qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > maxBodyBytes_ || reply->bytesAvailable() > maxBodyBytes_) {
            tooLarge_ = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, checkSize);
    connect(reply, &QNetworkReply::readyRead, this, checkSize);
    connect(reply, &QNetworkReply::finished, this, [this] { Finished(); });
    deadline_.start(timeoutMs_);
}

void WebBrowser::Finished() {
    deadline_.stop();
    QNetworkReply* reply = reply_;
    if (reply == nullptr) return;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    if (tooLarge_) return ShowMessage("The page is too large to show.");
    if (timedOut_) return ShowMessage("The server took too long to answer.");
    int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
        QUrl target = reply->url().resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
        bool downgrade = reply->url().scheme() == "https" && target.scheme() == "http";
        if (!IsWebAddress(target) || downgrade || ++redirects_ > kMaxRedirects)
            return ShowMessage("The server sent the page on to an address that is not shown here.");
        location_ = FromQt(target.toString());
        return Fetch(target);
    }
    if (status >= 400)
        return ShowMessage(QString("The server answered with error %1.").arg(status));
    if (reply->error() != QNetworkReply::NoError || status == 0)
        return ShowMessage("The server could not be reached.");

    QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    QString mime = contentType.section(';', 0, 0).trimmed().toLower();
    QString charset;
    for (const QString& parameter : contentType.split(';').mid(1)) {
        QString trimmed = parameter.trimmed();
        if (trimmed.startsWith("charset=", Qt::CaseInsensitive))
            charset = trimmed.mid(8).remove('"').trimmed();
    }
    Kind kind = KindOf(mime);
    // Anything but a page would be a download, and nothing is downloaded here.
    if (kind == Kind::Other) return ShowMessage("This kind of file is not shown here.");
    QByteArray body = reply->readAll();
    if (body.size() > maxBodyBytes_) return ShowMessage("The page is too large to show.");
    current_ = reply->url();
    if (kind == Kind::Html)
        setHtml(Decode(body, charset));
    else
        setPlainText(Decode(body, charset));
}

void WebBrowser::ShowMessage(const QString& reason) {
    // The address came from outside, so the page is plain text.
    setPlainText("This page cannot be shown.\n\n" + ToQt(location_) + "\n\n" + reason);
}

void WebBrowser::FollowLink(const QUrl& link) {
    QUrl target = current_.resolved(link);
    if (target.adjusted(QUrl::RemoveFragment) == current_.adjusted(QUrl::RemoveFragment) &&
        target.hasFragment()) {
        scrollToAnchor(target.fragment());
        return;
    }
    // Mail, file and script links lead nowhere from here.
    if (!IsWebAddress(target)) return;
    location_ = FromQt(target.toString());
    redirects_ = 0;
    Fetch(target);
}

FetchGate SetFetchGate(FetchGate gate) {
    return std::exchange(Gate(), std::move(gate));
}

void DropFetches() {
    QNetworkAccessManager* manager = Manager();
    if (manager == nullptr) return;
    // A reply is the manager's child until its browser deletes it, which a browser that is gone
    // may have left to the event loop.
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        reply->disconnect();
        reply->abort();
        delete reply;
    }
    manager->clearConnectionCache();
}

MoviePlayer::MoviePlayer(QWidget* parent, const char* name, int x, int y, int width, int height)
    : Control<QLabel>(parent, name, x, y, width, height) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
}

void MoviePlayer::LoadMovie(int, std::string_view address) {
    movie_ = std::string(address);
    setText(ToQt(movie_));
}

StatusBar::StatusBar(QWidget* parent, const char* name, int x, int y, int width, int height,
                     int panels)
    : Control<QStatusBar>(parent, name, x, y, width, height) {
    setSizeGripEnabled(false);
    for (int i = 0; i < panels; ++i) {
        auto* panel = new QLabel(this);
        panel->setTextFormat(Qt::PlainText);
        addWidget(panel, 1);
        panels_.push_back(panel);
    }
}

QLabel& StatusBar::Panel(long panel) const {
    if (panel < 1 || panel > static_cast<long>(panels_.size())) rt::Raise(rt::kSubscript);
    return *panels_[static_cast<std::size_t>(panel - 1)];
}

void StatusBar::SetPanelText(long panel, std::string_view text) {
    Panel(panel).setText(ToQt(text));
}

std::string StatusBar::PanelText(long panel) const {
    return FromQt(Panel(panel).text());
}

}  // namespace pf
