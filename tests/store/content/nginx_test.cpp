/*
 * Downloads a book from a real nginx, started as a child process, instead of from the test server
 * of the fixture. The Nginx class picks a port, writes a configuration into its own temporary
 * folder, starts the process and waits until it accepts connections. The test then points the
 * manager at it and downloads the book twice, once from nothing and once on top of a partial
 * archive.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "store/content/download_test.h"
#include "support/child_process.h"

namespace {

constexpr char NGINX[] = "/usr/sbin/nginx";

/// A free port of the loopback interface, as the system would pick one.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose; getsockname() then reads the choice back, and closing the
    // socket frees the port for the server.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

// A connection that succeeds proves that something listens there; it is closed at once, with
// nothing sent.
bool Accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool accepted = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return accepted;
}

/// The web server of the system, in the foreground, with a configuration of its own that serves `root`.
class Nginx {
public:
    explicit Nginx(const std::string& root) {
        // Doubled braces come out of fmt as single ones. With the daemon off, nginx stays the very
        // process that ChildProcess started, so Running() and Signal() reach the server itself.
        // All paths that it writes to lie in the temporary folder.
        Files::WriteText(folder.Path("nginx.conf"), fmt::format(R"(daemon off;
master_process off;
pid {0}/nginx.pid;
error_log {0}/error.log;
events {{}}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    server {{
        listen 127.0.0.1:{1};
        root {2};
    }}
}}
)",
                                                                folder.Path(), port, root));
        process.emplace(std::vector<std::string>{NGINX, "-p", folder.Path(), "-c", folder.Path("nginx.conf")});
        // Waits for about five seconds at most, 500 tries of 10 ms, and gives up early if the
        // process has ended, for example over a bad configuration.
        for (int tries = 0; tries < 500 && !Accepts(port) && process->Running(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    ~Nginx() {
        // SIGQUIT asks nginx to finish gracefully. The wait comes before the members are
        // destroyed, so the folder outlives the server that writes to it.
        process->Signal(SIGQUIT);
        process->Wait();
    }

    bool Up() { return process->Running() && Accepts(port); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
    std::string Log() const { return std::string(AsText(Files::TryRead(folder.Path("error.log")).value_or(Bytes()))); }

private:
    TempFolder folder;
    // Members are initialised in the order of their declaration, so the port is known before the
    // constructor writes it into the configuration.
    int port = FreePort();
    std::optional<ChildProcess> process;
};

TEST_F(DownloadTest, ABookComesWholeFromTheSystemsWebServer) {
    ASSERT_TRUE(Files::IsFile(NGINX)) << "the package nginx-light is missing";
    Nginx nginx(site.Path());
    ASSERT_TRUE(nginx.Up()) << nginx.Log();
    manager->contentUrl = nginx.Url();
    EXPECT_EQ(Download(), "success");
    ExpectTheWholeBook();

    // And a download that resumes, so that its chunks do not line up with the megabytes.
    manager->DeleteBook(Book());
    const Bytes whole = Files::Read(archive);
    // The first 1,048,593 bytes are in place, so what remains starts 17 bytes past a megabyte.
    Files::Write(Partial(), Bytes(whole.begin(), whole.begin() + MIB + 17));
    Prefs::Set("downloading-version-12", 3);
    EXPECT_EQ(Download(), "success");
    ExpectTheWholeBook();
}

}  // namespace
