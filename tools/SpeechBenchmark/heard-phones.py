#!/usr/bin/env python3
"""Learns how the phone loop hears each phone of the dictionary, from the right words of a tuning run's readings.

    BRINDLE_SPEECH_READINGS=1 brindle-speech-benchmark CORPUS tuning --every 3 --jobs 3 2> READINGS
    tools/SpeechBenchmark/heard-phones.py READINGS [--tuning FILE] [--write]

Of every trial whose best word on its own is the word that was said, the loop's phones over that word are aligned with
the nearest of its ways to be said (first at the hand-set `HeardPhoneCosts`, then again at the costs learnt), and the
alignments are counted: for each phone said, which phone the loop heard for it or that it heard none; and which phones
it heard that nobody said. Smoothed, toward what the loop heard anywhere within the phone's class (itself, a close one,
another), and set against how often the loop hears each phone in any trial, they give each edit's cost as minus the log
of how much likelier it is for the word than by chance (`HeardPhones`). A word's odds are the best alignment's, per
phone of the way (see `HeardOdds` in PhoneMatch.cpp).

The method is judged only with each tuning person left out in turn: the odds learnt on the others, `LeastEvidence` by
the rule on the others, then measured on the one left out, beside today's phone match judged alike. The weights are
those that accept the most for a person left out while other words stay within the rule's share; the odds learnt from
all tuning speakers, their usual odds and `LeastEvidence` by the rule on all of them (see decisions.py) go with them,
and `--write` puts them into the tuning file.
"""

import argparse
import collections
import json
import math
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import decisions  # noqa: E402

SMOOTHING = 5
ROUNDS = 3
ODDS_WEIGHTS = [0, 4, 8, 10, 12, 15, 20, 25, 30]
MISMATCH_WEIGHTS = [0, 15, 30]
SAME, CLOSE, OTHER = range(3)


def kin(heard, said):
    if heard == said:
        return SAME
    close = (heard in decisions.VOWELS and said in decisions.VOWELS) or \
        frozenset((heard, said)) in decisions.CLOSE_PAIRS
    return CLOSE if close else OTHER


def align(heard, way, changed, added, dropped):
    """The cheapest edits that turn the heard phones into the way: ("changed", said, heard), ("added", None, heard)
    and ("dropped", said, None)."""
    table = [[(0.0, None)] * (len(way) + 1) for _ in range(len(heard) + 1)]
    for row in range(len(heard) + 1):
        for column in range(len(way) + 1):
            if row == 0 and column == 0:
                continue
            steps = []
            if row and column:
                steps.append((table[row - 1][column - 1][0] + changed(heard[row - 1], way[column - 1]), "changed"))
            if row:
                steps.append((table[row - 1][column][0] + added(heard[row - 1]), "added"))
            if column:
                steps.append((table[row][column - 1][0] + dropped(way[column - 1]), "dropped"))
            table[row][column] = min(steps)
    edits, row, column = [], len(heard), len(way)
    while row or column:
        step = table[row][column][1]
        if step == "changed":
            edits.append((step, way[column - 1], heard[row - 1]))
            row, column = row - 1, column - 1
        elif step == "added":
            edits.append((step, None, heard[row - 1]))
            row -= 1
        else:
            edits.append((step, way[column - 1], None))
            column -= 1
    return table[-1][-1][0], edits[::-1]


def hand_costs(costs):
    def changed(heard, said):
        return {SAME: 0, CLOSE: costs["ChangedClose"], OTHER: costs["Changed"]}[kin(heard, said)]
    return changed, lambda heard: costs["Added"], lambda said: costs["Dropped"]


def table_costs(odds):
    place = {phone: index for index, phone in enumerate(odds["Phones"])}
    unknown = odds["Unknown"]

    def changed(heard, said):
        row = odds["Changed"].get(said)
        return row[place[heard]] if row is not None and heard in place else unknown
    return (changed, lambda heard: odds["Added"][place[heard]] if heard in place else unknown,
            lambda said: odds["Dropped"].get(said, unknown))


def learn(right, background, hand):
    """The odds, from the right words' (heard, ways) and the counts of every phone heard."""
    phones = sorted(background)
    total = sum(background.values())
    chance = {phone: (background[phone] + 1) / (total + len(phones)) for phone in phones}
    costs = hand_costs(hand)
    for _ in range(ROUNDS):
        changes = collections.defaultdict(collections.Counter)
        drops, said, additions, places = collections.Counter(), collections.Counter(), collections.Counter(), 0
        for heard, ways in right:
            _, edits = min((align(heard, way, *costs) for way in ways), key=lambda found: found[0])
            for step, phone, heard_phone in edits:
                if step == "changed":
                    changes[phone][heard_phone] += 1
                    said[phone] += 1
                elif step == "dropped":
                    drops[phone] += 1
                    said[phone] += 1
                else:
                    additions[heard_phone] += 1
            places += sum(step != "added" for step, _, _ in edits) + 1
        by_kin = collections.Counter()
        for phone, row in changes.items():
            for heard_phone, count in row.items():
                by_kin[kin(heard_phone, phone)] += count
        kin_total = sum(by_kin.values())
        dropped_anywhere = sum(drops.values()) / max(sum(said.values()), 1)
        added_anywhere = sum(additions.values()) / max(places, 1)
        added_total = sum(additions.values())
        odds = {"Phones": phones, "Added": [], "Dropped": {}, "Changed": {}}
        for phone in phones:
            heard_as_added = (additions[phone] + SMOOTHING * chance[phone]) / (added_total + SMOOTHING)
            odds["Added"].append(round(-math.log(added_anywhere * heard_as_added / chance[phone]), 2))
        for phone in sorted(set(said) | set(phones)):
            # Unseen changes take their share of what the loop does with any phone of that kin.
            prior = {}
            for group in (SAME, CLOSE, OTHER):
                members = [heard for heard in phones if kin(heard, phone) == group]
                share = (by_kin[group] + 1) / (kin_total + 3)
                within = sum(chance[heard] for heard in members) or 1
                prior.update({heard: share * chance[heard] / within for heard in members})
            drop = (drops[phone] + SMOOTHING * dropped_anywhere) / (said[phone] + SMOOTHING)
            odds["Dropped"][phone] = round(-math.log(drop), 2)
            kept = sum(changes[phone].values())
            odds["Changed"][phone] = [
                round(-math.log((1 - drop) * (changes[phone][heard] + SMOOTHING * prior[heard]) / (kept + SMOOTHING)
                                / chance[heard]), 2) for heard in phones]
        everything = [*odds["Added"], *odds["Dropped"].values(), *(c for row in odds["Changed"].values() for c in row)]
        odds["Unknown"] = math.ceil(max(everything))
        costs = table_costs(odds)
    return odds


def learn_from(speakers, names, parts, hand):
    right, background = [], collections.Counter()
    for name in names:
        for trial, part in zip(speakers[name], parts[name]):
            if part is None:
                continue
            index, heard, ways = part
            background.update(heard)
            if trial["grammar"][index] == trial["spoken"]:
                right.append((heard, ways))
    return learn(right, background, hand)


def write_tuning(path, tuning):
    """In the file's own layout: a line for each key, a warp or a said phone's odds, and the decoys wrapped."""
    def dump(value):
        return json.dumps(value, separators=(", ", ": "))
    lines = ["{"]
    for key, value in tuning.items():
        if key == "Warps":
            lines.append(f'    "{key}": [')
            lines += [f"        {dump(warp)}," for warp in value]
            lines[-1] = lines[-1][:-1]
            lines.append("    ],")
        elif key == "Decoys":
            lines.append(f'    "{key}": [')
            line = "       "
            for word in value:
                piece = f" {dump(word)},"
                if len(line) + len(piece) > 117:
                    lines.append(line)
                    line = "       "
                line += piece
            lines.append(line[:-1])
            lines.append("    ],")
        elif key == "HeardPhones":
            lines.append(f'    "{key}": {{')
            lines.append(f'        "Phones": {dump(value["Phones"])},')
            lines.append(f'        "Added": {dump(value["Added"])},')
            lines.append(f'        "Dropped": {dump(value["Dropped"])},')
            lines.append('        "Changed": {')
            lines += [f'            "{phone}": {dump(row)},' for phone, row in value["Changed"].items()]
            lines[-1] = lines[-1][:-1]
            lines.append("        },")
            lines.append(f'        "Unknown": {dump(value["Unknown"])}')
            lines.append("    },")
        else:
            lines.append(f'    "{key}": {dump(value)},')
    lines[-1] = lines[-1][:-1]
    lines.append("}")
    pathlib.Path(path).write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("readings")
    parser.add_argument("--tuning", default=pathlib.Path(__file__).parents[2] / "content/speech/recognizer.json")
    parser.add_argument("--write", action="store_true", help="put the odds and the numbers chosen into the tuning")
    arguments = parser.parse_args()
    tuning = json.load(open(arguments.tuning), object_pairs_hook=collections.OrderedDict)
    # The readings with the hand-set match alone; each weighing below is an offset to that evidence.
    base = decisions.Decision({**tuning, "HeardOddsWeight": 0})
    speakers = decisions.read_trials(arguments.readings)
    names = list(speakers)
    readings = {name: [base.read(trial) for trial in speakers[name]] for name in names}
    parts = {}
    for name in names:
        parts[name] = []
        for trial in speakers[name]:
            warp = base.chosen_warp(trial) if trial["utterance"] is not None and trial["warps"] else None
            parts[name].append(decisions.heard_over_word(warp) if warp and "heard" in warp else None)
    hand, today_weight, usual_mismatch = base.t["HeardPhoneCosts"], base.t["MismatchWeight"], base.t["UsualMismatch"]

    def odds_of(odds):
        def score(part):
            return max(-decisions.odds_edits(part[1], way, odds) / max(len(way), 1) for way in part[2])
        return {name: [score(part) if part else None for part in parts[name]] for name in names}

    def usual(odds_by_name, chosen):
        return round(statistics.median(
            value for name in chosen for value, trial, part in zip(odds_by_name[name], speakers[name], parts[name])
            if value is not None and trial["grammar"][part[0]] == trial["spoken"]), 1)

    def table(odds_by_name, usual_odds, weight, mismatch_weight):
        def offsets(name):
            return lambda _, found: [
                0.0 if reading is None else
                (weight * (value - usual_odds) if value is not None else 0.0)
                + (mismatch_weight - today_weight) * (usual_mismatch - reading["mismatch"])
                for reading, value in zip(found, odds_by_name[name])]
        result = {}
        for name in names:
            result.update(decisions.tabulate({name: speakers[name]}, {name: readings[name]}, offsets(name)))
        return result

    people = sorted({name.split(".")[0] for name in names})
    grid = [(weight, mismatch_weight) for weight in ODDS_WEIGHTS for mismatch_weight in MISMATCH_WEIGHTS]
    left_out = {choice: [] for choice in grid}
    for person in people:
        train = [name for name in names if name.split(".")[0] != person]
        test = [name for name in names if name not in train]
        odds_by_name = odds_of(learn_from(speakers, train, parts, hand))
        usual_odds = usual(odds_by_name, train)
        for weight, mismatch_weight in grid:
            found = table(odds_by_name, usual_odds, weight, mismatch_weight)
            fit = decisions.loosest(found, train)
            if fit:
                left_out[weight, mismatch_weight].append((person, decisions.measure(found, test, fit[0])))

    def accepted(runs):
        return statistics.mean(decisions.accepted_mean(rates) for _, rates in runs) if runs else math.nan

    print("HeardOddsWeight MismatchWeight | mean over each tuning person left out of the learning and the choice"
          " | accepted (natural and raised) with an espeak person left out, with another left out")
    # The weights are those that did best for a person left out, at no more other words than the rule allows: chosen
    # on all of them at once, the odds would be weighed by how well they fit the words they were learnt from.
    best = None
    for choice in grid:
        runs = left_out[choice]
        if len(runs) < len(people):
            continue
        mean = {kind: [statistics.mean(rates[kind][i] for _, rates in runs) for i in range(3)]
                for kind in decisions.KINDS}
        within = all(mean[kind][2] <= decisions.ALLOWED_OTHERS for kind in decisions.KINDS)
        if within and (best is None or accepted(runs) > best[1]):
            best = choice, accepted(runs)
        espeak = [run for run in runs if run[0].startswith("espeak")]
        others = [run for run in runs if not run[0].startswith("espeak")]
        mark = "  <- without the odds, as today" if choice == (0, today_weight) else ""
        print(f"  {choice[0]:5g} {choice[1]:5g}  {decisions.describe(mean)} | {accepted(espeak):5.1f} "
              f"{accepted(others):5.1f}{mark}")

    odds = learn_from(speakers, names, parts, hand)
    odds_by_name = odds_of(odds)
    usual_odds = usual(odds_by_name, names)
    weight, mismatch_weight = best[0]
    least, rates = decisions.loosest(table(odds_by_name, usual_odds, weight, mismatch_weight), names)
    print(f"\nOn all tuning speakers: HeardOddsWeight {weight}, MismatchWeight {mismatch_weight}, UsualHeardOdds "
          f"{usual_odds}, LeastEvidence {least} by the rule: {decisions.describe(rates)}")
    if arguments.write:
        tuning.update({"LeastEvidence": least, "MismatchWeight": mismatch_weight})
        ordered = collections.OrderedDict()
        for key, value in tuning.items():
            if key not in ("HeardOddsWeight", "UsualHeardOdds", "HeardPhones"):
                ordered[key] = value
            if key == "HeardPhoneCosts":
                ordered.update({"HeardOddsWeight": weight, "UsualHeardOdds": usual_odds})
        ordered["HeardPhones"] = odds
        tuning = ordered
        write_tuning(arguments.tuning, tuning)
        print(f"Written to {arguments.tuning}")


if __name__ == "__main__":
    main()
