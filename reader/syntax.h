// The parser's result: every dialog call found in a text, each with its
// arguments as expression trees whose nodes know where they stand. Nothing
// here has a meaning yet; describe.h gives it one.
#pragma once

#include "lexer.h"
#include "names.h"
#include "reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin::reading {

enum class NodeKind
{
    String,
    Interpolated,
    Number,
    Date,
    Chain,  // a dotted name: Err.Description, vbCrLf, .Caption
    Member, // a name after something that is not a name: Range("A1").Value, rs!Field
    Call,   // a callee and its arguments: Format$(Now, "hh:mm"), Chr(34)
    Paren,
    Unary,  // -x, Not x, New T, TypeOf x, AddressOf f
    Binary, // one level's operators between two or more operands
};

// Binary levels, loosest first.
enum class Level
{
    Imp,
    Eqv,
    Xor,
    Or,
    And,
    Compare,
    Concat,
    Sum,
    Mod,
    IntDivide,
    Product,
    Power,
};

struct Node
{
    NodeKind kind = NodeKind::Number;
    Span span;
    Token token;                       // its first: a literal's own, Unary's operator
    Level level{};                     // Binary's
    bool leadingDot{};                 // a Chain inside a With block: .Caption
    std::vector<std::uint32_t> kids;   // operands; Call: the callee; Member: the object
    std::vector<Token> ops;            // Binary: between its kids
    std::vector<Span> parts;           // Chain and Member: the names
    std::optional<std::uint32_t> list; // Call: its arguments, in Tree::lists
};

struct ArgumentNode
{
    std::optional<Span> name;           // name:=
    std::optional<std::uint32_t> value; // none: left out
    Span span;                          // the value, or the empty place
};

struct ArgumentList
{
    std::optional<Span> open;
    std::optional<Span> close;
    std::vector<Span> commas;
    std::vector<ArgumentNode> arguments;
};

struct Tree
{
    std::vector<Node> nodes;
    std::vector<ArgumentList> lists;
};

// One call of a function that shows a dialog.
struct CallSite
{
    Known known;
    Span function; // the name as written
    Span call;
    Span statement;
    std::optional<std::uint32_t> list; // in Tree::lists; none when refused
    std::optional<ResultForm> result;  // as its place in the statement tells
    std::u16string variable;           // assigned to, when the statement assigns it
    Span target;
    std::optional<ReadError> error; // the parser refused it
};

struct Parsed
{
    Tree tree;
    std::vector<CallSite> calls; // in the order their names stand
    std::optional<Dialect> dialect;
    std::optional<ReadError> unterminated; // the first string without its quote
    // Where each line starts, made when a refusal first asks for a place.
    mutable std::vector<std::size_t> lineStarts;
};

Parsed Parse(std::u16string_view text);

// IsAssignable's parse.
bool Assignable(std::u16string_view target, Dialect dialect);

// Thrown to the catch that reads one call: the first refusal ends it.
struct Refusal
{
    ReadError error;
};

[[noreturn]] void Refuse(const Token &at, ReadFault fault, std::optional<Argument> role = {},
                         std::u16string name = {}, std::u16string other = {},
                         std::int64_t number = 0, std::int64_t second = 0);

// A piece of the source to quote, shortened when long.
std::u16string Shortened(std::u16string_view spelling);

} // namespace tasvorin::reading
