// Takes a fuzzer's bytes apart into the values a console operation is given:
// floats of any bit pattern (NaN, infinities, huge), small choices, and the
// rest as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    float Float() {
        float value = 0;
        Take(&value, sizeof value);
        return value;
    }
    std::uint8_t Byte() {
        std::uint8_t value = 0;
        Take(&value, 1);
        return value;
    }
    // Up to length bytes, or the rest when length is 0.
    std::string_view Text(std::size_t length = 0) {
        const std::size_t n = length == 0 || length > size_ ? size_ : length;
        std::string_view text(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return text;
    }
    bool Empty() const { return size_ == 0; }

  private:
    void Take(void* out, std::size_t n) {
        const std::size_t have = n < size_ ? n : size_;
        std::memcpy(out, data_, have);
        data_ += have;
        size_ -= have;
    }
    const std::uint8_t* data_;
    std::size_t size_;
};
