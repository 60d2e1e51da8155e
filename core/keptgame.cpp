/*
 * Turns a KeptGame into plain text and back again. EncodeKeptGame writes a version line, one line
 * each for size, time, frame and locked cells, one line of masks per row, and last a check line
 * computed over everything before it. DecodeKeptGame first splits the text into lines and checks
 * the version line, then checks the check line against the whole text. It then passes the lines
 * between them to a LineReader, and the Read functions take those lines in the order the encoder
 * wrote them. ReadSize must run first, because the later bounds checks use Width and Height. Any
 * mismatch throws KeptGameError through Reject, so a game is returned only once every line has
 * been read and accepted.
 */
#include "core/keptgame.h"

#include "core/checkvalues.h"
#include "core/game.h"

#include <charconv>
#include <utility>

namespace tubix {

namespace {

constexpr std::string_view VersionPrefix = "Tubix kept game ";
constexpr std::string_view CheckPrefix = "check ";
// VerifyCheckLine requires the check line to be exactly CheckPrefix followed by this many
// characters, so any other length counts as a cut-short file.
constexpr std::size_t CheckDigits = 8;
constexpr std::string_view FrameShownWord = "shown";
constexpr std::string_view FrameHiddenWord = "hidden";

[[noreturn]] void Reject(const std::string& why) {
    throw KeptGameError(why);
}

std::string CellText(BoardCell cell) {
    return std::to_string(cell.Column) + ' ' + std::to_string(cell.Row);
}

// Used only in error texts: the cell {3, 7} becomes "(3, 7)".
std::string CellName(BoardCell cell) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely of overlapping copies in a string
    // literal + std::string.
    std::string name(1, '(');
    name.append(std::to_string(cell.Column)).append(", ").append(std::to_string(cell.Row));
    return name.append(1, ')');
}

bool OnBoard(const KeptGame& game, BoardCell cell) {
    return cell.Column >= 0 && cell.Row >= 0 && cell.Column < game.Width && cell.Row < game.Height;
}

// The lines of a text that ends in a line end, without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // When no line end is left, the rest is the last line and the loop stops. Empty lines
        // inside the text are kept: "a\n\nb\n" gives "a", "", "b".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Words between single spaces; an empty line has none.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    if (line.empty()) return words;
    for (;;) {
        // Two spaces in a row produce an empty word, e.g. "1  2" gives "1", "", "2". Number later
        // rejects that empty word as damage.
        const std::size_t end = line.find(' ');
        words.push_back(line.substr(0, end));
        if (end == std::string_view::npos) return words;
        line.remove_prefix(end + 1);
    }
}

// Hands out the lines between the version line and the check line in order, each split into
// words, and reads their numbers; anything else than what is asked for is a damaged line.
class LineReader {
  public:
    explicit LineReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    // The words of the next line after its first, which must be `keyword`; with no keyword,
    // all the words of the next line.
    std::vector<std::string_view> Next(std::string_view keyword = {}) {
        // current_ is set before the end test, so Damaged names the line that was asked for. Past
        // the end, that is the check line's number.
        current_ = next_;
        if (current_ == lines_.size()) Damaged();
        ++next_;
        std::vector<std::string_view> words = SplitWords(lines_[current_]);
        if (keyword.empty()) return words;
        if (words.empty() || words.front() != keyword) Damaged();
        words.erase(words.begin());
        return words;
    }

    // The next line's numbers after its keyword, exactly `count` of them.
    std::vector<int> Numbers(std::string_view keyword, std::size_t count) {
        const std::vector<std::string_view> words = Next(keyword);
        if (words.size() != count) Damaged();
        return Numbers(words);
    }

    // A decimal number with an optional minus sign and at most nine digits, so that it fits.
    int Number(std::string_view word) const {
        // The first-digit test rejects "+5" and "--5", which from_chars would otherwise partly
        // accept. Nine digits keep the value below 1,000,000,000, so it fits an int. For example,
        // "-12" gives digits "12", value 12, and returns -12.
        const bool negative = !word.empty() && word.front() == '-';
        const std::string_view digits = word.substr(negative ? 1 : 0);
        int value = 0;
        const char* const end = digits.data() + digits.size();
        if (digits.empty() || digits.size() > 9 || digits.front() < '0' || digits.front() > '9' ||
            std::from_chars(digits.data(), end, value).ptr != end)
            Damaged();
        return negative ? -value : value;
    }

    std::vector<int> Numbers(const std::vector<std::string_view>& words) const {
        std::vector<int> numbers;
        numbers.reserve(words.size());
        for (std::string_view word : words)
            numbers.push_back(Number(word));
        return numbers;
    }

    bool AtEnd() const { return next_ == lines_.size(); }

    // Lines count from 1 in the file, whose first line is the version line.
    [[noreturn]] void Damaged() const {
        Reject("line " + std::to_string(current_ + 2) + " is not understood");
    }

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
};

// The version line: "Tubix kept game" and a number.
void CheckVersion(std::string_view line) {
    if (line.substr(0, VersionPrefix.size()) != VersionPrefix) Reject("it is not a kept game");
    const std::string_view version = line.substr(VersionPrefix.size());
    // The version is compared as text with the decimal form of KeptGameVersion, so "01" counts as
    // an unknown version rather than as 1.
    if (version.empty() || version.size() > 9 ||
        version.find_first_not_of("0123456789") != std::string_view::npos)
        Reject("it is not a kept game");
    if (version != std::to_string(KeptGameVersion))
        Reject("it is of an unknown version " + std::string(version));
}

// The check line is the file's last; its values cover every byte before it.
void VerifyCheckLine(std::string_view text, std::string_view checkLine) {
    // text is never empty here, because DecodeKeptGame rejects empty text first.
    if (text.back() != '\n' || checkLine.substr(0, CheckPrefix.size()) != CheckPrefix ||
        checkLine.size() != CheckPrefix.size() + CheckDigits)
        Reject("it is cut short");
    // Drops the check line and its line end, which leaves exactly the text that EncodeKeptGame
    // passed to CheckValuesText.
    const std::string_view payload = text.substr(0, text.size() - checkLine.size() - 1);
    if (checkLine.substr(CheckPrefix.size()) != CheckValuesText(payload))
        Reject("its check values do not match: it was edited or damaged");
}

void ReadSize(LineReader& reader, KeptGame& game) {
    const std::vector<int> size = reader.Numbers("size", 2);
    game.Width = size[0];
    game.Height = size[1];
    if (game.Width < MinMapSize || game.Width > MaxMapSize || game.Height < MinMapSize ||
        game.Height > MaxMapSize)
        Reject("its board of " + std::to_string(game.Width) + " x " + std::to_string(game.Height) +
               " cells is outside 5..50");
}

void ReadTime(LineReader& reader, KeptGame& game) {
    game.Elapsed = reader.Numbers("time", 1)[0];
    if (game.Elapsed < 0 || game.Elapsed > MaxElapsed)
        Reject("its time of " + std::to_string(game.Elapsed) + " hundredths is outside 0.." +
               std::to_string(MaxElapsed));
}

void ReadFrame(LineReader& reader, KeptGame& game) {
    std::vector<std::string_view> words = reader.Next("frame");
    // The words are column, row and shown/hidden; once the last word is popped, two numbers
    // remain.
    if (words.size() != 3 || (words[2] != FrameShownWord && words[2] != FrameHiddenWord))
        reader.Damaged();
    game.FrameShown = words[2] == FrameShownWord;
    words.pop_back();
    const std::vector<int> cell = reader.Numbers(words);
    game.Frame = {cell[0], cell[1]};
    if (!OnBoard(game, game.Frame))
        Reject("its framed cell " + CellName(game.Frame) + " is off the board");
}

void ReadLocked(LineReader& reader, KeptGame& game) {
    // A bare "locked" line gives no cells. Each pair is one cell, and a cell that appears twice is
    // stored twice.
    const std::vector<int> numbers = reader.Numbers(reader.Next("locked"));
    if (numbers.size() % 2 != 0) reader.Damaged();
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const BoardCell cell{numbers[i], numbers[i + 1]};
        if (!OnBoard(game, cell)) Reject("its locked cell " + CellName(cell) + " is off the board");
        game.Locked.push_back(cell);
    }
}

void ReadCells(LineReader& reader, KeptGame& game) {
    // ReadSize has already bounded both sides, so this product is at most MaxMapSize squared and
    // cannot overflow.
    game.Cells.reserve(static_cast<std::size_t>(game.Width * game.Height));
    for (int row = 0; row < game.Height; ++row) {
        const std::vector<std::string_view> words = reader.Next();
        if (words.size() != static_cast<std::size_t>(game.Width)) reader.Damaged();
        for (int column = 0; column < game.Width; ++column) {
            const int mask = reader.Number(words[static_cast<std::size_t>(column)]);
            if (mask < 0 || mask > AllEnds)
                Reject("its cell " + CellName({column, row}) + " holds " + std::to_string(mask) +
                       ", outside 0..15");
            game.Cells.push_back(mask);
        }
    }
}

} // namespace

std::string EncodeKeptGame(const KeptGame& game) {
    std::string text = std::string(VersionPrefix) + std::to_string(KeptGameVersion) + '\n';
    text += "size " + std::to_string(game.Width) + ' ' + std::to_string(game.Height) + '\n';
    text += "time " + std::to_string(game.Elapsed) + '\n';
    text += "frame " + CellText(game.Frame) + ' ' +
            std::string(game.FrameShown ? FrameShownWord : FrameHiddenWord) + '\n';
    // With no locked cells this line is just "locked", which the decoder reads back as an empty
    // list.
    text += "locked";
    for (BoardCell cell : game.Locked)
        text += ' ' + CellText(cell);
    text += '\n';
    for (int row = 0; row < game.Height; ++row) {
        for (int column = 0; column < game.Width; ++column) {
            if (column > 0) text += ' ';
            text += std::to_string(game.Cell(column, row));
        }
        text += '\n';
    }
    // The check values cover every byte written so far, including each line end, which is what
    // VerifyCheckLine recomputes.
    text += std::string(CheckPrefix) + CheckValuesText(text) + '\n';
    return text;
}

KeptGame DecodeKeptGame(std::string_view text) {
    // This test must come first, because SplitLines of empty text yields no lines and
    // lines.front() would have nothing to read.
    if (text.empty()) Reject("it is empty");
    const std::vector<std::string_view> lines = SplitLines(text);
    // The version is checked before the line count, so a one-line text that is not a kept game is
    // reported as such rather than as cut short.
    CheckVersion(lines.front());
    if (lines.size() < 2) Reject("it is cut short");
    VerifyCheckLine(text, lines.back());

    LineReader reader({lines.begin() + 1, lines.end() - 1});
    KeptGame game;
    ReadSize(reader, game);
    ReadTime(reader, game);
    ReadFrame(reader, game);
    ReadLocked(reader, game);
    ReadCells(reader, game);
    // Next advances current_ to the first surplus line, so the error names that line.
    if (!reader.AtEnd()) {
        reader.Next();
        reader.Damaged();
    }
    return game;
}

} // namespace tubix
