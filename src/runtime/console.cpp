#include "runtime/console.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace runtime {

namespace {

// Cells of one attribute for the bytes of a text: on a little-endian
// machine each cell is stored as one 16-bit value.
void FillCells(Cell* cells, const char* text, std::size_t n, std::uint8_t attribute) {
  static_assert(sizeof(Cell) == 2 && offsetof(Cell, code) == 0 && offsetof(Cell, attribute) == 1);
  if constexpr (std::endian::native == std::endian::little) {
    const auto high = static_cast<std::uint16_t>(attribute << 8);
    auto* out = reinterpret_cast<unsigned char*>(cells);
    for (std::size_t k = 0; k < n; ++k) {
      const auto cell = static_cast<std::uint16_t>(high | static_cast<std::uint8_t>(text[k]));
      std::memcpy(out + 2 * k, &cell, sizeof cell);
    }
  } else {
    for (std::size_t k = 0; k < n; ++k) cells[k] = Cell{static_cast<std::uint8_t>(text[k]), attribute};
  }
}

}  // namespace

Console::Console() { SetTextMode(); }

void Console::SetTextMode() {
  colours_ = Colours{};
  Clear();
}

void Console::Clear() {
  const Cell blank{' ', Attribute(colours_.foreground, colours_.background)};
  for (auto& row : grid_) row.fill(blank);
  row_ = 1;
  column_ = 1;
  pendingWrap_ = false;
  // 25 rows give bits 0 to 24, so every row counts as changed.
  damaged_ = (1u << kRows) - 1;
}

void Console::ScrollUp() {
  std::move(grid_.begin() + 1, grid_.end(), grid_.begin());
  grid_[kRows - 1].fill(Cell{' ', Attribute(colours_.foreground, colours_.background)});
  damaged_ = (1u << kRows) - 1;
}

void Console::NextRow() {
  // Only past the last row does the screen scroll.
  pendingWrap_ = false;
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void Console::Put(std::uint8_t code) {
  // A text that goes on past column 80 goes on on the next row.
  if (pendingWrap_) NextRow();
  grid_[row_ - 1][column_ - 1] = Cell{code, Attribute(colours_.foreground, colours_.background)};
  damaged_ |= 1u << (row_ - 1);
  if (column_ < kColumns) {
    ++column_;
  } else {
    pendingWrap_ = true;
  }
}

void Console::Write(std::string_view text) {
  if (!pendingWrap_ && !text.empty() && text.size() <= static_cast<std::size_t>(kColumns - column_)) {
    // Most texts stay on their row, short of its last cell.
    FillCells(&grid_[row_ - 1][column_ - 1], text.data(), text.size(),
              Attribute(colours_.foreground, colours_.background));
    damaged_ |= 1u << (row_ - 1);
    column_ += static_cast<int>(text.size());
    return;
  }
  WriteAcrossRows(text);
}

void Console::WriteAcrossRows(std::string_view text) {
  if (text.empty()) return;
  const std::uint8_t attribute = Attribute(colours_.foreground, colours_.background);
  std::size_t i = 0;
  while (i < text.size()) {
    if (pendingWrap_) NextRow();
    // The part that stays on this row, short of its last cell, in one run.
    const std::size_t room = static_cast<std::size_t>(kColumns - column_);
    const std::size_t run = std::min(room, text.size() - i);
    FillCells(&grid_[row_ - 1][column_ - 1], text.data() + i, run, attribute);
    if (run > 0) damaged_ |= 1u << (row_ - 1);
    column_ += static_cast<int>(run);
    i += run;
    if (i < text.size()) Put(static_cast<std::uint8_t>(text[i++]));  // the row's last cell
  }
}

void Console::LineEnd() { NextRow(); }

void Console::WriteLine(std::string_view text) {
  Write(text);
  LineEnd();
}

void Console::EraseBack() {
  if (pendingWrap_) {
    // The cursor still stands on column 80, the cell last written, so it must not move before the
    // erase.
    pendingWrap_ = false;
  } else if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  } else {
    return;
  }
  grid_[row_ - 1][column_ - 1] = Cell{' ', Attribute(colours_.foreground, colours_.background)};
  damaged_ |= 1u << (row_ - 1);
}

std::uint32_t Console::TakeDamagedRows() {
  const std::uint32_t rows = damaged_;
  // Asking clears the marks, so a second caller would miss these rows.
  damaged_ = 0;
  return rows;
}

}  // namespace runtime
