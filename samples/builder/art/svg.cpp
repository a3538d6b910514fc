/*
 * Renders SVG to pictures by running rsvg-convert as a child process and decoding the PNG that it
 * prints. RenderSvg sends the document through the child's standard input, while RenderSvgFile
 * passes a path and leaves the input empty. Both go through Rendered to RunRsvg, which sets up the
 * pipes, starts the child, lets Exchange move the data, and then waits for the exit status. The
 * parent has to close its copies of the child's pipe ends before the exchange, or the end of the
 * output would never be seen.
 */
#include "builder/art/svg.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/image/image_codec.h"

extern char** environ;

namespace BookBuilder {
namespace {

/// A pipe's two ends, closed with it.
struct Pipe {
    // -1 marks an end that is closed or has been handed to someone else, so that no descriptor is
    // closed twice.
    int ends[2] = {-1, -1};

    Pipe() {
        // The child keeps only the copies that dup2 makes, which lose the close-on-exec flag. If
        // it inherited the writing end of its own input, it would never see that input end.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for rsvg-convert");
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
    void Close(int end) {
        if (ends[end] >= 0) close(ends[end]);
        ends[end] = -1;
    }
};

/// Writes `input` to the program's standard input (`in`, which it closes) while reading its standard output
/// (`out`), so that neither pipe can fill up and stall the other side.
Bytes Exchange(int in, int out, std::string_view input) {
    Bytes output;
    size_t written = 0;
    // Closing the pipe is what tells the child that its input is complete.
    auto finishInput = [&in] {
        close(in);
        in = -1;
    };
    if (input.empty()) finishInput();
    for (;;) {
        // The input comes second, so that it can be left out by passing a count of 1 once it is
        // closed.
        pollfd watched[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
        if (poll(watched, in >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Any event counts, errors too: if the child has closed its input, the write fails and the
        // input is given up.
        if (in >= 0 && watched[1].revents) {
            const ssize_t count = write(in, input.data() + written, input.size() - written);
            if (count > 0) written += count;
            if (count < 0 || written == input.size()) finishInput();
        }
        // A hang-up is handled here as well: what is left in the pipe is read first, and then a
        // count of 0 ends the loop.
        if (watched[0].revents) {
            uint8_t buffer[65536];
            const ssize_t count = read(out, buffer, sizeof buffer);
            if (count <= 0) break;
            output.insert(output.end(), buffer, buffer + count);
        }
    }
    // The child may end its output before it has taken all the input.
    if (in >= 0) finishInput();
    return output;
}

/// Runs rsvg-convert with `arguments` and `input` on its standard input, and returns the PNG that it writes.
Bytes RunRsvg(std::vector<std::string> arguments, std::string_view input, const std::string& what) {
    // A program that stops early would otherwise end this one with SIGPIPE, instead of an error that names it.
    signal(SIGPIPE, SIG_IGN);
    Pipe toChild, fromChild;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild.ends[1], STDOUT_FILENO);
    arguments.insert(arguments.begin(), "rsvg-convert");
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // the child is started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "rsvg-convert", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("rsvg-convert could not be started; is librsvg2-bin installed?");
    toChild.Close(0);
    // While this process holds a writing end, reading the child's output cannot reach its end.
    fromChild.Close(1);
    const int in = std::exchange(toChild.ends[1], -1);  // Exchange closes it once the input is written
    Bytes png = Exchange(in, fromChild.ends[0], input);
    int status = 0;
    // Collects the child, so that no zombie stays behind; a wait that a signal interrupts is begun
    // again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || png.empty())
        throw std::runtime_error("rsvg-convert could not render " + what);
    return png;
}

Picture Rendered(std::vector<std::string> arguments, std::string_view input, const std::string& what) {
    Bitmap bitmap = DecodeImage(RunRsvg(std::move(arguments), input, what));
    bitmap.BleedColors();
    return Picture(std::move(bitmap));
}

// Both sides must be from 1 to MAX_IMAGE_SIDE; this is checked before any process is started.
std::vector<std::string> SizeArguments(IntVec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x > MAX_IMAGE_SIDE || size.y > MAX_IMAGE_SIDE)
        throw std::invalid_argument("a picture cannot be " + std::to_string(size.x) + "x" + std::to_string(size.y));
    return {"--format=png", "--width=" + std::to_string(size.x), "--height=" + std::to_string(size.y)};
}

}  // namespace

Picture RenderSvg(std::string_view document, IntVec2 size) {
    return Rendered(SizeArguments(size), document, "an SVG document");
}

Picture RenderSvgFile(const std::string& path, IntVec2 size) {
    // Checked first, so that a missing file gets a message of its own instead of a failed
    // rendering.
    if (access(path.c_str(), R_OK) != 0) throw std::runtime_error("there is no SVG file " + path);
    std::vector<std::string> arguments = SizeArguments(size);
    // Ends the options, so that a path beginning with a hyphen is still taken as a file.
    arguments.push_back("--");
    arguments.push_back(path);
    return Rendered(std::move(arguments), {}, path);
}

// Works in a single pass over the input, so the ampersands that it adds are not escaped again.
// Text that is escaped already would be escaped twice.
std::string SvgText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace BookBuilder
