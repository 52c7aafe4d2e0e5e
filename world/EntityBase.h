#pragma once

#include "world/EntityRecords.h"
#include "world/PropReader.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A replicated entity: its id, its properties by server name (held as JSON in the declared form
// of each property, read through the typed accessors of the subclasses) and the listeners that
// the game scene registers on its property changes and triggers. Main thread only.
//
// Listeners are kept per key in registration order; the same listener added twice runs twice.
// A listener sees the entity already changed. An exception thrown by a listener stops the
// remaining listeners of that call and reaches the caller.
class EntityBase {
public:
    using Groups = props::Groups;
    using StartListener = std::function<void(const std::optional<std::vector<TossItem>>& toss,
        const std::vector<int>& cards, const std::vector<int>& openCards, int joker)>;
    using PairListener = std::function<void(int, int)>;
    using FinishListener = std::function<void(int id, const Groups& cards, int card)>;
    using CommitListener = std::function<void(int id, const Groups& cards)>;
    using ResultsListener = std::function<void(const std::vector<BattleResult>& results)>;
    using ModifyListener = std::function<void(const nlohmann::json& value)>;
    template <class Listener> using ListenerMap = std::map<std::string, std::vector<Listener>>;

    virtual ~EntityBase();
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;

    ListenerMap<StartListener> t_start_events_avatar;
    ListenerMap<PairListener> t_grab_events_avatar;
    ListenerMap<PairListener> t_grab_events_room;
    ListenerMap<PairListener> t_discard_events_room;
    ListenerMap<FinishListener> t_finish_events_room;
    ListenerMap<CommitListener> t_commit_events_room;
    ListenerMap<ResultsListener> t_report_events_room;
    ListenerMap<ResultsListener> t_result_events_room;
    ListenerMap<ModifyListener> m_events;

    int id() const { return _id; }

    void onTriggerEvent_Avatar_Start(const std::string& key, StartListener listener);
    void onTriggerEvent_Avatar_Grab(const std::string& key, PairListener listener);
    void onTriggerEvent_Room_Grab(const std::string& key, PairListener listener);
    void onTriggerEvent_Room_Discard(const std::string& key, PairListener listener);
    void onTriggerEvent_Room_Finish(const std::string& key, FinishListener listener);
    void onTriggerEvent_Room_Commit(const std::string& key, CommitListener listener);
    void onTriggerEvent_Room_Report(const std::string& key, ResultsListener listener);
    void onTriggerEvent_Room_Result(const std::string& key, ResultsListener listener);
    void onModifyEvent(const std::string& key, ModifyListener listener);

    // Calls the "modify" listeners under `key` with `value`.
    virtual void _serv_modify(const std::string& key, const nlohmann::json& value);
    // Applies the trigger `key` with the argument array `args`, then calls its listeners. A
    // name the class does not handle has no effect. Throws props::PropError, with nothing
    // changed, when the arguments cannot be read.
    void _serv_trigger(const std::string& key, const nlohmann::json& args);
    // Merges a "modify" call: the class's modifiable properties, in its fixed order, each one
    // present in `props` stored and then announced through _serv_modify. A value that does not
    // fit its property is logged and skipped; every other member of `props` is ignored.
    void mergeModify(const nlohmann::json& props);

    void clearEvents();
    // The entity leaves the world: its listeners are dropped.
    void onDestroy();

    // The properties by name, each in the form of its declared kind (null: none).
    const nlohmann::json& props() const { return _props; }
    const nlohmann::json& prop(const std::string& name) const;
    bool hasProp(const std::string& name) const { return !prop(name).is_null(); }
    // Stores `value` under a declared property in its declared form; false (nothing stored)
    // for an undeclared name or a value that does not fit.
    bool setProp(const std::string& name, const nlohmann::json& value);

protected:
    // Reads the id from the creation properties; throws props::PropError without one.
    explicit EntityBase(const nlohmann::json& createProps);

    // Declares a level's properties and takes their values from the creation properties.
    // Initial values: 0 for numbers, "" for texts, none (null) for lists. A value that does not
    // fit its property is logged and the initial value kept.
    void declare(std::span<const props::PropSpec> specs, const nlohmann::json& createProps);

    int intProp(const char* name) const;
    double doubleProp(const char* name) const;
    std::string textProp(const char* name) const;
    std::vector<int> intListProp(const char* name) const;
    Groups groupsProp(const char* name) const;
    void putProp(const char* name, nlohmann::json value); // already in its declared form

    // Effect and listeners of a trigger; the default handles no name.
    virtual void applyTrigger(const std::string& key, const nlohmann::json& args);
    // The properties a "modify" call may change, in merge order; the default has none.
    virtual std::span<const props::PropSpec> modifyOrder() const;

    template <class Listener, class... Args>
    static void callListeners(
        const ListenerMap<Listener>& map, const std::string& key, const Args&... args)
    {
        const auto found = map.find(key);
        if (found == map.end())
            return;
        // A copy: a listener may register further listeners while the list runs.
        const std::vector<Listener> listeners = found->second;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    int _id = 0;
    nlohmann::json _props = nlohmann::json::object();
    std::map<std::string, props::PropKind> _kinds;
};
