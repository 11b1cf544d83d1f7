// The program's state as the process starts, and the one return to it that every test and every
// fuzz input starts from. Each layer names here every global it keeps state in; a test holds the
// names against the program's own symbols, so a global that the return does not cover fails it.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class StartingState {
public:
    // Keeps `global`'s value as it is now and puts it back at every return. `name` is the
    // global's name as the program's symbols give it.
    template <typename T>
    void Keep(std::string name, T& global) {
        static_assert(std::equality_comparable<T>, "a kept global is compared before it is copied");
        auto start = std::make_shared<const T>(global);
        Cover({std::move(name)});
        kept_.push_back([&global, start] {
            // Most returns find most tables as they were: a comparison allocates nothing, where
            // copying a table of records allocates every text in it again.
            if (!(global == *start)) global = *start;
        });
    }

    // Globals that `reset`, a means of the program's own, puts back at every return.
    void Reset(std::vector<std::string> names, std::function<void()> reset);

    // Globals that no return touches, and `why` every start finds them right as they are: made
    // once and the same for every start (a cache, a table of handlers), or set by whoever runs the
    // program (where its boxes are answered).
    void Leave(std::vector<std::string> names, std::string_view why);

    // Puts the program back: the resets in the order they were added, then the kept values.
    void Return() const;

    // Every global named, kept, reset or left, in the order named.
    const std::vector<std::string>& Names() const { return names_; }

private:
    void Cover(std::vector<std::string> names);

    std::vector<std::function<void()>> resets_;
    std::vector<std::function<void()>> kept_;
    std::vector<std::string> names_;
};

// How a return treats the windows. The tests discard every window, and with them what is drawn
// into them (the game's surfaces and font); the fuzz targets put back the windows every input
// starts with, made before the first input, and keep what is drawn into them.
struct WindowsReturn {
    std::function<void()> run;
    bool discards = true;
};

// The state of the platform layer and the core: their tables and flags kept, the windows returned
// by `windows` (first of what this adds), the link closed, the stand-ins and the held clock let go.
void AddCoreState(StartingState& state, WindowsReturn windows);
