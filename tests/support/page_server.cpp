// A small web server on 127.0.0.1 for the browser control.
#include "support/page_server.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace testsupport {

PageServer::PageServer() {
    // Port 0 lets the system pick a free port, which Url reads back from the server.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) Serve(socket);
    });
}

std::string PageServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
}

void PageServer::Raw(const std::string& path, const std::string& response) {
    responses_[path] = response;
}

void PageServer::Page(const std::string& path, const std::string& body, const std::string& type) {
    Raw(path, "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void PageServer::Redirect(const std::string& path, const std::string& target) {
    Raw(path, "HTTP/1.1 302 Found\r\nLocation: " + target +
                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

void PageServer::Silent(const std::string& path) {
    // Serve takes an empty response for silence: it records the path, writes nothing and leaves
    // the connection open.
    Raw(path, "");
}

void PageServer::Serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        // A request may arrive over several reads, so its bytes gather per socket until the blank
        // line that ends the headers.
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        // Splitting "GET /a HTTP/1.1" at spaces puts "/a" at index 1; value() gives an empty path
        // when there is no such part.
        std::string path = request.split(' ').value(1).toStdString();
        requested_.push_back(path);
        auto found = responses_.find(path);
        if (found == responses_.end()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        } else if (found->second.empty()) {
            return;
        } else {
            socket->write(found->second.data(), static_cast<qint64>(found->second.size()));
        }
        // Qt sends the bytes still waiting to be written before it closes, so the response goes
        // out whole.
        socket->disconnectFromHost();
    });
}

}  // namespace testsupport
