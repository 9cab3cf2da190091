#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// One reader of outside input, for libFuzzer to try.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs, from which the others are made.
    virtual std::vector<std::string> Samples() = 0;
    /// The input is never empty. Throwing is a failure, like a crash or a hang.
    virtual void Try(std::string_view input) = 0;

protected:
    /// Where a target has several readers, the first byte of an input chooses one, and the rest is for it to read.
    static std::string InputFor(size_t reader, const std::string& bytes) { return static_cast<char>(reader) + bytes; }
    static const auto& TakeReader(std::string_view& input, const auto& readers) {
        const size_t index = static_cast<unsigned char>(input.front()) % readers.size();
        input.remove_prefix(1);
        return readers.at(index);
    }
};

std::unique_ptr<FuzzTarget> MakeSavesTarget();
std::unique_ptr<FuzzTarget> MakeTablesTarget();
std::unique_ptr<FuzzTarget> MakeDownloadsTarget();
std::unique_ptr<FuzzTarget> MakeServerTarget();

}  // namespace fluffin
