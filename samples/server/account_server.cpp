/*
 * Answers account requests over HTTPS from lists held in memory, so accounts last only as long as
 * the object. TlsServer hands each request to Answer, which takes the mutex, logs the call and
 * picks a handler by path; the handlers, Find and Send all rely on that lock. AddAccount and the
 * two Take methods lock it too, and it is not recursive, so no handler may call them.
 */
#include "samples/server/account_server.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/io/files.h"
#include "foundation/codecs/json.h"
#include "foundation/values/table.h"
#include "foundation/values/value.h"

namespace SampleServer {
namespace {

struct Texts {
    const char *invalidEmail, *taken, *wrongPassword, *unknown;
};

constexpr Texts ENGLISH{"Please enter a valid e-mail address.", "This e-mail address is already registered.",
                        "The e-mail address or the password is wrong.",
                        "There is no account with this e-mail address."};
constexpr Texts RUSSIAN{"Пожалуйста, введите правильный адрес почты.", "Этот адрес почты уже зарегистрирован.",
                        "Неверный адрес почты или пароль.", "Учётной записи с этим адресом почты нет."};

const Texts& For(const Call& call) {
    const auto locale = call.fields.find("locale");
    return locale != call.fields.end() && locale->second == "ru" ? RUSSIAN : ENGLISH;
}

// A missing field reads as an empty one, so a call without "email" is refused by LooksLikeEmail
// just as a blank address is.
std::string Field(const Call& call, const std::string& name) {
    const auto found = call.fields.find(name);
    return found == call.fields.end() ? std::string() : found->second;
}

/// Good enough for a stand-in: something before and after one at sign, and a dot in the domain.
bool LooksLikeEmail(const std::string& email) {
    const size_t at = email.find('@');
    return at != 0 && at != email.npos && email.find('.', at) != email.npos && email.find('@', at + 1) == email.npos;
}

// Refusals built here also carry status 200; a client tells them by the "error" or "errors" key.
Reply Json(const Table& table) {
    return {200, Json::Encode(table)};
}

}  // namespace

// The handler uses the other members, so the server is declared last in the class: it is built
// after them and destroyed before them.
AccountServer::AccountServer(const Certificate& certificate, std::string mailbox)
    : mailbox(std::move(mailbox)),
      server(std::make_unique<TlsServer>(certificate, [this](const Call& call) { return Answer(call); })) {}

void AccountServer::AddAccount(const std::string& email, const std::string& password) {
    const std::lock_guard lock(mutex);
    // This draws on the key counter but not on the password one: after one such account, the first
    // registration gets key-2 and pass-1.
    accounts.push_back({email, password, fmt::format("key-{}", ++keys), ""});
}

std::vector<Letter> AccountServer::TakeLetters() {
    const std::lock_guard lock(mutex);
    return std::exchange(letters, {});
}

std::vector<Call> AccountServer::TakeCalls() {
    const std::lock_guard lock(mutex);
    return std::exchange(calls, {});
}

Reply AccountServer::Answer(const Call& call) {
    const std::lock_guard lock(mutex);
    // Logged before the checks, so refused methods and unknown paths show up in TakeCalls too.
    calls.push_back(call);
    if (call.method != "GET") return {405, R"({"error": "GET only"})"};
    if (call.path == "/api/bookstore/register") return Register(call);
    if (call.path == "/api/bookstore/restore") return Restore(call);
    if (call.path == "/api/bookstore/forgot") return Forgot(call);
    return {404, R"({"error": "no such service"})"};
}

Reply AccountServer::Register(const Call& call) {
    const std::string email = Field(call, "email");
    const char* problem = !LooksLikeEmail(email) ? For(call).invalidEmail : Find(email) ? For(call).taken : nullptr;
    if (problem) return Json(Table{{"errors", Table{{"email", List{Value(problem)}}}}});
    // The reference holds until accounts next grows; Send adds only to letters and the mailbox.
    Account& account =
        accounts.emplace_back(Account{email, NewPassword(), fmt::format("key-{}", ++keys), Field(call, "first_name"),
                                      Field(call, "sendNotification") == "1"});
    Send({email, account.password});
    return Json(Table{{"success", true}, {"key", account.key}});
}

Reply AccountServer::Restore(const Call& call) {
    const Account* account = Find(Field(call, "email"));
    if (!account || account->password != Field(call, "password")) {
        return Json(Table{{"error", For(call).wrongPassword}});
    }
    return Json(Table{{"key", account->key}});
}

Reply AccountServer::Forgot(const Call& call) {
    Account* account = Find(Field(call, "email"));
    if (!account) return Json(Table{{"error", For(call).unknown}});
    // The old password stops working at once, while the key stays the same.
    account->password = NewPassword();
    Send({account->email, account->password});
    return Json(Table{{"success", true}});
}

// Compares the whole address, case included, and gives the first match. The pointer goes stale
// when accounts grows.
AccountServer::Account* AccountServer::Find(const std::string& email) {
    const auto found = std::ranges::find(accounts, email, &Account::email);
    return found == accounts.end() ? nullptr : &*found;
}

void AccountServer::Send(Letter letter) {
    // The file comes first because the last line moves the letter away.
    if (!mailbox.empty()) {
        Files::Append(mailbox, AsBytes(fmt::format("To: {}\nYour password: {}\n\n", letter.to, letter.password)));
    }
    letters.push_back(std::move(letter));
}

std::string AccountServer::NewPassword() {
    return fmt::format("pass-{}", ++passwords);
}

}  // namespace SampleServer
