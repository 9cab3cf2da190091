#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/time/DateTime.h"

/// The client of the backend that docs/server.md describes. Completions run on the main thread, in a later frame.
/// Each record belongs to the user, or before any sign-in to the run of the game, that created it; only its owner
/// reads and changes it.
namespace fluffin::Backend {

struct Record {
    /// Empty when the field is missing or of the other kind.
    std::string Text(const std::string& name) const;
    std::optional<int> Integer(const std::string& name) const;

    std::string className;
    std::map<std::string, std::variant<std::string, int>> fields;
    /// Empty until it has been saved.
    std::string id;
    /// By the server's clock, in UTC.
    DateTime createDate;
};

struct User {
    std::string name;
    std::string password;
    /// Whether other players can find it. None of them can ever change it.
    bool isPublic = false;
};

struct Result {
    bool isOk() const { return error.empty(); }

    std::string error;
    /// The answer's HTTP status, or 0 when none came.
    int status = 0;
    /// How long the server asked to be left alone, in seconds, when it refused (429, 503); 0 when it did not say.
    int retryAfterSeconds = 0;
    /// What was found; after a save or a sign-up that succeeded, the id and date of that one record.
    std::vector<Record> records;
};
using Completion = std::function<void(const Result&)>;

/// Creates the record or, if it has an id, sets its fields in the stored one.
void Save(const Record& record, Completion completion = {});
/// The records of a class whose field equals the text, oldest first.
void Find(const std::string& className, const std::string& field, const std::string& text, Completion completion);
/// A name that is taken is an error. What this game wrote before, in this run, becomes the user's.
void SignUp(const User& user, Completion completion);
/// Signs in as an existing user, as `SignUp` does; a wrong name or password is an error. The record is the user's.
void LogIn(const User& user, Completion completion);
/// Gives the user that this game has signed in as a new password.
void ChangePassword(const std::string& password, Completion completion = {});
/// The id of the user that this game has signed up or in as, or empty.
const std::string& SignedInUser();
/// Forgets the session, as a new start of the game would.
void Forget();
void FindUsers(const std::string& userName, Completion completion);

class PushListener {
public:
    /// The message is empty when the device was registered.
    virtual void OnRegistration(const std::string& errorMessage) = 0;
    virtual void OnNotificationReceived(const std::string& payload) = 0;

protected:
    ~PushListener() = default;
};
/// Null removes the listener. A desktop has no push service, so all that it hears is a failed registration.
void SetPushListener(PushListener* listener);

}  // namespace fluffin::Backend
