"""find(), compare() and hours(): the JSON of their subcommands, option for option."""

import datetime
import zoneinfo

import pytest

import quelvandor

# Each a call of the module and the same search typed on the command line.
FIND_CASES = [
    (dict(number=1, sign="acatl", count=3, from_="2024-01-01"),
     ["--number", "1", "--sign", "acatl", "--count", "3", "--from", "2024-01-01"]),
    (dict(sign="reed", month="Toxcatl", rule="duran", from_="1950-06-01", count=2),
     ["--sign", "reed", "--month", "Toxcatl", "--rule", "duran", "--from", "1950-06-01",
      "--count", "2"]),
    (dict(month=19, month_day=5, rule="caso", previous=True, from_="2000-01-01", count=4),
     ["--month", "19", "--month-day", "5", "--rule", "caso", "--previous", "--from",
      "2000-01-01", "--count", "4"]),
    (dict(ceremony=True, from_=datetime.date(2030, 3, 3), count=5, rule="05-01"),
     ["--ceremony", "--from", "2030-03-03", "--count", "5", "--rule", "05-01"]),
    (dict(same_as="1987-02-02", from_="2090-01-01", count=20),
     ["--same-as", "1987-02-02", "--from", "2090-01-01", "--count", "20"]),
]


@pytest.mark.parametrize("call,typed", FIND_CASES)
def test_find_is_the_command_lines_json(cli, call, typed):
    found = quelvandor.find(**call)
    assert found.as_dict() == cli.json("find", *typed)
    assert [day.as_dict() for day in found] == found.as_dict()["dates"]


def test_find_that_runs_out_says_so_as_the_command_line_does(cli):
    found = quelvandor.find(same_as="1987-02-02", from_="2090-01-01", count=20)
    assert found.ran_out and len(found) < 20
    done = cli.run("find", "--same-as", "1987-02-02", "--from", "2090-01-01", "--count", "20")
    assert found.note == done.stderr.strip().removeprefix("quelvandor: ")
    assert quelvandor.find(number=1, from_="2024-01-01").note is None


def test_find_takes_from_as_the_option_is_named():
    assert quelvandor.find(number=4, **{"from": "2024-01-01"}) == \
        quelvandor.find(number=4, from_="2024-01-01")


@pytest.mark.parametrize("call,typed", [
    (dict(from_="2099-12-30", number=1), ["--number", "1", "--from", "2099-12-30"]),
    (dict(previous=True, from_="1940-01-01", sign=1), ["--sign", "1", "--previous", "--from",
                                                      "1940-01-01"]),
])
def test_nothing_found_is_a_lookup_error_with_the_command_lines_message(cli, call, typed):
    status, message = cli.refusal("find", *typed)
    assert status == 1
    with pytest.raises(quelvandor.NothingFound) as raised:
        quelvandor.find(**call)
    assert str(raised.value) == message
    assert isinstance(raised.value, LookupError)


@pytest.mark.parametrize("call,typed", [
    (dict(date="2026-12-24"), ["2026-12-24"]),
    (dict(date=datetime.date(1997, 2, 1), rule="05-01"), ["1997-02-01", "--rule", "05-01"]),
    (dict(date="1940-01-01", rule="12-31"), ["1940-01-01", "--rule", "12-31"]),
])
def test_compare_is_the_command_lines_json(cli, call, typed):
    comparison = quelvandor.compare(**call)
    assert comparison.as_dict() == cli.json("compare", *typed)
    assert comparison.correlations[0].rule.name == "sahagun"


@pytest.mark.parametrize("call,typed", [
    (dict(sunrise="05:59", sunset="19:17"), ["--sunrise", "05:59", "--sunset", "19:17"]),
    (dict(sunrise="6:00", sunset="18:00", next_sunrise="06:30"),
     ["--sunrise", "6:00", "--sunset", "18:00", "--next-sunrise", "06:30"]),
    (dict(at="19.4326,-99.1332", date="2024-06-15", tz="America/Mexico_City"),
     ["--at", "19.4326,-99.1332", "--date", "2024-06-15", "--tz", "America/Mexico_City"]),
    (dict(at=(40.7128, -74.006), date=datetime.date(2024, 3, 9), tz="America/New_York"),
     ["--at", "40.7128,-74.006", "--date", "2024-03-09", "--tz", "America/New_York"]),
])
def test_hours_is_the_command_lines_json(cli, call, typed):
    table = quelvandor.hours(**call)
    assert table.as_dict() == cli.json("hours", *typed)
    assert len(table.day_hours) == 13 and len(table.night_hours) == 9


def test_hours_of_a_place_without_a_date_is_today_in_its_zone(cli):
    zone = zoneinfo.ZoneInfo("America/Mexico_City")
    before = datetime.datetime.now(zone).date().isoformat()
    table = quelvandor.hours(at="19.4326,-99.1332", tz="America/Mexico_City")
    assert table.date in (before, datetime.datetime.now(zone).date().isoformat())
    assert table.as_dict() == cli.json("hours", "--at", "19.4326,-99.1332", "--date", table.date,
                                       "--tz", "America/Mexico_City")


def test_a_polar_day_is_nothing_found(cli):
    typed = ["--at", "89,0", "--date", "2024-06-21", "--tz", "UTC"]
    status, message = cli.refusal("hours", *typed)
    with pytest.raises(quelvandor.NothingFound, match="polar day") as raised:
        quelvandor.hours(at="89,0", date="2024-06-21", tz="UTC")
    assert (status, str(raised.value)) == (1, message)
