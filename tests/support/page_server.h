// A small web server on 127.0.0.1 for the browser control: canned answers by path.
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <map>
#include <string>
#include <vector>

class QTcpSocket;

namespace testsupport {

// Answers each request with the canned response for its path, written whole before the connection
// closes; a path marked silent is never answered, and every other path is "404".
class PageServer {
public:
    PageServer();

    std::string Url(const std::string& path) const;
    void Raw(const std::string& path, const std::string& response);
    void Page(const std::string& path, const std::string& body,
              const std::string& type = "text/html");
    void Redirect(const std::string& path, const std::string& target);
    void Silent(const std::string& path);
    // The paths asked for, in order.
    const std::vector<std::string>& Requested() const { return requested_; }

private:
    void Serve(QTcpSocket* socket);

    QTcpServer server_;
    std::map<std::string, std::string> responses_;
    std::map<QTcpSocket*, QByteArray> pending_;
    std::vector<std::string> requested_;
};

}  // namespace testsupport
