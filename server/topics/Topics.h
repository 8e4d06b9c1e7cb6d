#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "model/AccountInfo.h"
#include "server/Exchange.h"
#include "server/store/Document.h"

namespace grumbleton::server {

/// What each topic of the server brings: the requests that it answers, the part of the account that
/// it keeps, and what it adds to the profile. A topic is a folder, server/topics/<name>/, whose
/// function `void add<Name>Topic(Topics&)` declares all of it; the build finds the folders, so
/// nothing outside the folder names a topic.
///
///     void addTowerTopic(Topics& topics) {
///         topics.keeps<TowerAccount>("tower");
///         topics.handles(sendFloors);
///         topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) { ... });
///     }
class Topics {
public:
    enum class Access { LoggedIn, Anybody };

    struct Handler {
        std::function<void(Exchange&, const TelegramBase&)> handle;
        Access access;
    };

    /// How one part of the account goes to and from the account's document.
    struct Part {
        std::type_index type;
        std::function<void(const AccountParts&, Json::Value& document)> write;
        std::function<void(const Json::Value& document, AccountParts&)> read;
    };

    using ProfileStep = std::function<void(const Exchange&, AccountInfo&)>;
    /// Runs as an exchange that no request began (`ServerThread::act`).
    using LeaveStep = std::function<void(Exchange&, PlayerId)>;
    /// Runs with the account as it was before the request.
    using ChangeStep = std::function<void(Exchange&, const Account& before)>;

    /// Every topic's, in the order of their folders' names. Made once.
    static const Topics& all();

    /// A second handler for one type of request throws std::logic_error.
    template <class Request>
    void handles(void (*handle)(Exchange&, const Request&), Access access = Access::LoggedIn) {
        add(Request::kType, {[handle](Exchange& exchange, const TelegramBase& request) {
                                 handle(exchange, *request.as<Request>());
                             },
                             access});
    }

    /// A record of the account that this topic alone uses, with a `describe` for its fields. It is
    /// stored under `name` in the account's document, and reads as its initial value until then.
    template <class Record>
    void keeps(const char* name) {
        add({typeid(Record),
             [name](const AccountParts& parts, Json::Value& document) {
                 if (document.isMember(name)) {
                     throw std::logic_error(std::string("two parts of the account are named ") +
                                            name);
                 }
                 // One that was never written reads as its initial value, and takes no room.
                 if (parts.all().contains(typeid(Record))) {
                     document[name] = Document::write(parts.get<Record>());
                 }
             },
             [name](const Json::Value& document, AccountParts& parts) {
                 if (document.isMember(name)) {
                     parts.put(typeid(Record), Document::read<Record>(document[name]));
                 }
             }});
    }

    /// The same for a record whose fields were once the account's own, and keep their names
    /// among the account's fields, so that documents written then still read.
    template <class Record>
    void keepsAmongTheAccountsFields() {
        add({typeid(Record),
             [](const AccountParts& parts, Json::Value& document) {
                 Document::writeFields(parts.get<Record>(), document);
             },
             [](const Json::Value& document, AccountParts& parts) {
                 Document::readFields(document, parts.edit<Record>());
             }});
    }

    /// Adds to the profile, which the login and the profile requests send, what the client
    /// learns of this topic.
    void describesProfile(ProfileStep step) { profileSteps_.push_back(std::move(step)); }

    /// What happens when a player is gone: the connection closed, or the player logged in on
    /// another one. It runs after the request that was under way.
    void whenPlayerLeaves(LeaveStep step) { leaveSteps_.push_back(std::move(step)); }

    /// What follows from any request that changed the player's account, whichever topic answered
    /// it: it runs after the handler, in the same transaction, and may edit and push in its turn.
    void afterEachChange(ChangeStep step) { changeSteps_.push_back(std::move(step)); }

    /// Null for a request that nobody handles.
    const Handler* find(TELE_DETAIL_TYPE type) const;
    const std::vector<Part>& parts() const { return parts_; }
    const std::vector<ProfileStep>& profileSteps() const { return profileSteps_; }
    const std::vector<LeaveStep>& leaveSteps() const { return leaveSteps_; }
    const std::vector<ChangeStep>& changeSteps() const { return changeSteps_; }

private:
    Topics() = default;

    void add(TELE_DETAIL_TYPE type, Handler handler);
    void add(Part part);

    std::map<TELE_DETAIL_TYPE, Handler> handlers_;
    std::vector<Part> parts_;
    std::vector<ProfileStep> profileSteps_;
    std::vector<LeaveStep> leaveSteps_;
    std::vector<ChangeStep> changeSteps_;
};

} // namespace grumbleton::server
